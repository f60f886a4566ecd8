namespace con {}
