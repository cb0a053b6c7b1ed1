// The four exported entry points of the component.
