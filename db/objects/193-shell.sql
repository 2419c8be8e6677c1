-- The database roles the shell's risky commands ask about (folder
-- renumbering, title import): one row per login and role, "sysadmin" for
-- the superusers and "db_owner" for the database's owner and the roles
-- that are members of it. SQLite has no roles; the program asks the
-- administrator test there instead.

*** 1.93.D001
--@postgres
CREATE OR REPLACE VIEW VW_ApuraPermissoesUsuarios AS
  SELECT r.rolname::TEXT AS name, 'sysadmin'::TEXT AS role
    FROM pg_roles r
   WHERE r.rolsuper
  UNION ALL
  SELECT r.rolname::TEXT AS name, 'db_owner'::TEXT AS role
    FROM pg_roles r
    JOIN pg_database d ON d.datname = current_database()
   WHERE NOT r.rolsuper AND pg_has_role(r.oid, d.datdba, 'MEMBER');
--@end
///
