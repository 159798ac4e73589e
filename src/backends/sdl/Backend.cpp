// The desktop backend is being written.
