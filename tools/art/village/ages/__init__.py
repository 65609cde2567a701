"""One file for each age."""
