// Lets a layer be built before it has a source.
