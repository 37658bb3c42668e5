// Linked with the whole of one layer's library and only the layers below it: a call that reaches up
// leaves an undefined symbol and fails the build.
int main() {
    return 0;
}
