// The one source of the targets that compile the tree's precompiled
// headers; it holds no code.
