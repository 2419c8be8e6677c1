-- Lavrix program objects: views and database functions, replayed whole by
-- the program-objects updater. Same section format as the structure script.
-- Functions called inside SQL exist under one name on both engines: on
-- SQLite they are registered by the program on every connection, so their
-- PostgreSQL twins below are the only definitions here.

*** 1.00.D001
--@postgres
CREATE OR REPLACE FUNCTION fold(t TEXT) RETURNS TEXT
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT translate(lower(t),
    'ÁÀÂÃÄÅáàâãäåÉÈÊËéèêëÍÌÎÏíìîïÓÒÔÕÖóòôõöÚÙÛÜúùûüÇçÑñÝýÿ',
    'aaaaaaaaaaaaeeeeeeeeiiiiiiiioooooooooouuuuuuuuccnnyyy')
$$;
--@end
///
