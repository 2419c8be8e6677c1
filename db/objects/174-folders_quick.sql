-- The phonetic code of the opposing-party search. The SQLite version is
-- registered by the program (src/platform/db/sqlfunctions.cpp, over
-- db::soundex); this twin must give the very same results: the same accented
-- letters as RetiraCaracteresEspeciais, H and W not separating equal codes.

*** 1.74.D001
--@postgres
CREATE OR REPLACE FUNCTION soundex(t TEXT) RETURNS TEXT
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
  letras TEXT;
  codigos CONSTANT TEXT := '0123012-02245501262301-202';
  saida TEXT;
  anterior TEXT;
  codigo TEXT;
  i INTEGER;
BEGIN
  IF t IS NULL THEN RETURN NULL; END IF;
  letras := regexp_replace(upper(translate(t,
    'ÀÁÂÃÄÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÇàáâãäèéêëìíîïòóôõöùúûüç',
    'AAAAAEEEEIIIIOOOOOUUUUCaaaaaeeeeiiiiooooouuuuc')), '[^A-Z]', '', 'g');
  IF letras = '' THEN RETURN ''; END IF;
  saida := substr(letras, 1, 1);
  anterior := substr(codigos, ascii(saida) - 64, 1);
  i := 2;
  WHILE i <= length(letras) AND length(saida) < 4 LOOP
    codigo := substr(codigos, ascii(substr(letras, i, 1)) - 64, 1);
    IF codigo <> '-' THEN
      IF codigo <> '0' AND codigo <> anterior THEN saida := saida || codigo; END IF;
      anterior := codigo;
    END IF;
    i := i + 1;
  END LOOP;
  RETURN rpad(saida, 4, '0');
END
$$;
--@end
///
