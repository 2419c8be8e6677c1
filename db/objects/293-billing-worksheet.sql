-- The plain text of an amount inside the contract billing worksheet's
-- descriptions: two decimals after a point, no thousands separator
-- ("150.00"). The SQLite version is registered by the worksheet engine.

*** 2.93.D001
--@postgres
CREATE OR REPLACE FUNCTION ValorTexto(v NUMERIC) RETURNS TEXT
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CAST(round(v, 2) AS TEXT)
$$;
--@end
///
