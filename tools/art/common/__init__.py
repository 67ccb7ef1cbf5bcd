"""What every family of pictures shares: the palette and the export."""
