"""The things that stand on the island, each a function that fills a model."""
