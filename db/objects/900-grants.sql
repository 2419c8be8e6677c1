-- Lavrix program objects: access to every table, view, sequence and
-- function of the schema for the role the program-objects updater is given
-- ("<<ROLE>>", a checked identifier). Keep this file last: the updater
-- takes the section before it as the version of its run. SQLite has no
-- roles, so the section is empty there.

*** 9.99.D999
--@postgres
DO $$
BEGIN
  EXECUTE format('GRANT USAGE ON SCHEMA %I TO <<ROLE>>', current_schema());
  EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO <<ROLE>>', current_schema());
  EXECUTE format('GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA %I TO <<ROLE>>', current_schema());
  EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO <<ROLE>>', current_schema());
END
$$;
--@end
///
