-- Text functions of the shared routines, called inside SQL (folder
-- numbering, process-number searches, unit CNPJ). The SQLite versions are
-- registered by the program (src/platform/db/sqlfunctions.cpp); these are
-- their PostgreSQL twins and must give the very same results. Only the
-- ASCII digits 0-9 count as digits; the accented letters are the same list
-- as the C++ (src/platform/db/sqltext.cpp).

*** 1.00.D060
--@postgres
CREATE OR REPLACE FUNCTION SoNumeros(t TEXT) RETURNS TEXT
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT regexp_replace(t, '[^0-9]', '', 'g')
$$;
CREATE OR REPLACE FUNCTION NumeroValido(t TEXT) RETURNS INTEGER
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN t IS NOT NULL AND t ~ '^[0-9]*$' THEN 1 ELSE 0 END
$$;
CREATE OR REPLACE FUNCTION RetiraCaracteresEspeciais(t TEXT) RETURNS TEXT
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT regexp_replace(translate(t,
    'ÀÁÂÃÄÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÇàáâãäèéêëìíîïòóôõöùúûüç',
    'AAAAAEEEEIIIIOOOOOUUUUCaaaaaeeeeiiiiooooouuuuc'), '[^A-Za-z0-9]', '', 'g')
$$;
CREATE OR REPLACE FUNCTION RetiraZeroEsquerda(t TEXT) RETURNS TEXT
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN t ~ '^0*$' THEN t ELSE regexp_replace(t, '^0+', '') END
$$;
--@end
///
