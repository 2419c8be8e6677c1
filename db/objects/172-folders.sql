-- Functions of the folder search. The SQLite version is registered by the
-- program (src/platform/db/sqlfunctions.cpp); this twin must give the very
-- same results (same accented letters as src/platform/db/sqltext.cpp).

*** 1.72.D001
--@postgres
CREATE OR REPLACE FUNCTION Soundex(t TEXT) RETURNS TEXT
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
  palavra TEXT;
  letras TEXT;
  codigos CONSTANT TEXT := '01230120022455012623010202';
  saida TEXT := '';
  anterior TEXT := '';
  c TEXT;
  codigo TEXT;
  i INTEGER;
BEGIN
  IF t IS NULL THEN
    RETURN NULL;
  END IF;
  palavra := upper(translate(left(t, 30),
    'ÀÁÂÃÄÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÇàáâãäèéêëìíîïòóôõöùúûüç',
    'AAAAAEEEEIIIIOOOOOUUUUCaaaaaeeeeiiiiooooouuuuc'));
  palavra := regexp_replace(palavra, '^\s+', '');
  letras := substring(palavra FROM '^[A-Z]*');
  IF letras IS NULL OR letras = '' THEN
    RETURN NULL;
  END IF;
  FOR i IN 1 .. length(letras) LOOP
    c := substr(letras, i, 1);
    codigo := substr(codigos, ascii(c) - 64, 1);
    IF i = 1 THEN
      saida := c;
      anterior := codigo;
    ELSIF c IN ('H', 'W') THEN
      NULL;
    ELSIF codigo = '0' THEN
      anterior := '';
    ELSE
      IF codigo <> anterior AND length(saida) < 4 THEN
        saida := saida || codigo;
      END IF;
      anterior := codigo;
    END IF;
  END LOOP;
  RETURN rpad(saida, 4, '0');
END
$$;
--@end
///
