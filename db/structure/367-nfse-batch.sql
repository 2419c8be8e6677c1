-- Lavrix database structure: Belo Horizonte's RPS batch screen and its
-- cancellation requests number from the settings row. Versions 3.67.D001 on.

*** 3.67.D001
-- The last cancellation request number (the year comes in front).
ALTER TABLE Rirod_Default_ ADD COLUMN IF NOT EXISTS rps_UltimoPedidoCancelamento INTEGER;
///
