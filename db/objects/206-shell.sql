-- Server logins of the users screen (server-login mode, PostgreSQL only).
-- The workstation never holds an administrative credential: the screen
-- calls these SECURITY DEFINER functions, owned by the NOLOGIN role
-- lavrix_logins, whose only right is CREATEROLE (on PostgreSQL 16 and later
-- it also needs ADMIN OPTION on the program's role and on lavrix_admin).
-- Each function acts only for a caller that belongs to lavrix_admin, and
-- only on login roles that are members of the program's role ("<<ROLE>>"),
-- never on a superuser or a role with CREATEROLE, replication or RLS bypass.
-- Names and passwords reach the statements through format('%I'/'%L').

*** 2.06.D001
--@postgres
-- The caller check shared by the functions below: they run as their
-- owner, which must be lavrix_logins, and for a session user of lavrix_admin.
CREATE OR REPLACE FUNCTION lavrix_login_autoriza() RETURNS VOID
LANGUAGE plpgsql AS $$
BEGIN
  IF current_user::TEXT <> 'lavrix_logins' THEN
    RAISE EXCEPTION 'As funções de login do Lavrix devem pertencer ao papel lavrix_logins.' USING ERRCODE = '42501';
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'lavrix_admin')
     OR NOT pg_has_role(session_user, 'lavrix_admin', 'MEMBER') THEN
    RAISE EXCEPTION 'Permissão negada: o usuário % não pertence ao papel lavrix_admin.', session_user USING ERRCODE = '42501';
  END IF;
END
$$;

-- Whether the login exists (false when not); a role that is no login of
-- the program raises.
CREATE OR REPLACE FUNCTION lavrix_login_alvo(p_nome TEXT) RETURNS BOOLEAN
LANGUAGE plpgsql AS $$
DECLARE
  r RECORD;
BEGIN
  SELECT oid, rolsuper, rolcreaterole, rolreplication, rolbypassrls, rolcanlogin INTO r
    FROM pg_roles WHERE rolname = p_nome;
  IF NOT FOUND THEN
    RETURN FALSE;
  END IF;
  IF r.rolsuper OR r.rolcreaterole OR r.rolreplication OR r.rolbypassrls OR NOT r.rolcanlogin
     OR NOT EXISTS (SELECT 1 FROM pg_auth_members m JOIN pg_roles p ON p.oid = m.roleid
                     WHERE m.member = r.oid AND p.rolname = lower('<<ROLE>>')) THEN
    RAISE EXCEPTION 'O login % não é um usuário do Lavrix.', p_nome USING ERRCODE = '42501';
  END IF;
  RETURN TRUE;
END
$$;

CREATE OR REPLACE FUNCTION lavrix_cria_login(p_nome TEXT, p_senha TEXT) RETURNS VOID
LANGUAGE plpgsql SECURITY DEFINER AS $$
BEGIN
  PERFORM lavrix_login_autoriza();
  IF coalesce(btrim(p_nome), '') = '' OR coalesce(p_senha, '') = '' THEN
    RAISE EXCEPTION 'Login e senha são obrigatórios.' USING ERRCODE = '22023';
  END IF;
  EXECUTE format('CREATE ROLE %I LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOREPLICATION NOBYPASSRLS INHERIT PASSWORD %L IN ROLE %I',
                 p_nome, p_senha, lower('<<ROLE>>'));
END
$$;

CREATE OR REPLACE FUNCTION lavrix_senha_login(p_nome TEXT, p_senha TEXT) RETURNS VOID
LANGUAGE plpgsql SECURITY DEFINER AS $$
BEGIN
  PERFORM lavrix_login_autoriza();
  IF coalesce(p_senha, '') = '' THEN
    RAISE EXCEPTION 'A senha é obrigatória.' USING ERRCODE = '22023';
  END IF;
  IF NOT lavrix_login_alvo(p_nome) THEN
    RAISE EXCEPTION 'O login % não existe no servidor.', p_nome USING ERRCODE = '42704';
  END IF;
  EXECUTE format('ALTER ROLE %I PASSWORD %L', p_nome, p_senha);
END
$$;

-- False when there was no such login.
CREATE OR REPLACE FUNCTION lavrix_apaga_login(p_nome TEXT) RETURNS BOOLEAN
LANGUAGE plpgsql SECURITY DEFINER AS $$
BEGIN
  PERFORM lavrix_login_autoriza();
  IF NOT lavrix_login_alvo(p_nome) THEN
    RETURN FALSE;
  END IF;
  EXECUTE format('DROP ROLE %I', p_nome);
  RETURN TRUE;
END
$$;

-- Makes the login a member of lavrix_admin, or takes it out.
CREATE OR REPLACE FUNCTION lavrix_admin_login(p_nome TEXT, p_admin BOOLEAN) RETURNS VOID
LANGUAGE plpgsql SECURITY DEFINER AS $$
BEGIN
  PERFORM lavrix_login_autoriza();
  IF NOT lavrix_login_alvo(p_nome) THEN
    RAISE EXCEPTION 'O login % não existe no servidor.', p_nome USING ERRCODE = '42704';
  END IF;
  IF p_admin THEN
    IF NOT EXISTS (SELECT 1 FROM pg_auth_members m JOIN pg_roles a ON a.oid = m.roleid JOIN pg_roles u ON u.oid = m.member
                    WHERE a.rolname = 'lavrix_admin' AND u.rolname = p_nome) THEN
      EXECUTE format('GRANT lavrix_admin TO %I', p_nome);
    END IF;
  ELSIF EXISTS (SELECT 1 FROM pg_auth_members m JOIN pg_roles a ON a.oid = m.roleid JOIN pg_roles u ON u.oid = m.member
                 WHERE a.rolname = 'lavrix_admin' AND u.rolname = p_nome) THEN
    EXECUTE format('REVOKE lavrix_admin FROM %I', p_nome);
  END IF;
END
$$;

-- A fixed search path: the system catalog first, then this schema (the
-- helpers above), never the caller's.
DO $$
DECLARE
  f TEXT;
BEGIN
  FOREACH f IN ARRAY ARRAY['lavrix_login_autoriza()', 'lavrix_login_alvo(TEXT)', 'lavrix_cria_login(TEXT, TEXT)',
                           'lavrix_senha_login(TEXT, TEXT)', 'lavrix_apaga_login(TEXT)', 'lavrix_admin_login(TEXT, BOOLEAN)'] LOOP
    EXECUTE format('ALTER FUNCTION %I.%s SET search_path = pg_catalog, %I, pg_temp', current_schema(), f, current_schema());
  END LOOP;
END
$$;

REVOKE ALL ON FUNCTION lavrix_cria_login(TEXT, TEXT) FROM PUBLIC;
REVOKE ALL ON FUNCTION lavrix_senha_login(TEXT, TEXT) FROM PUBLIC;
REVOKE ALL ON FUNCTION lavrix_apaga_login(TEXT) FROM PUBLIC;
REVOKE ALL ON FUNCTION lavrix_admin_login(TEXT, BOOLEAN) FROM PUBLIC;

DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'lavrix_logins') THEN
    ALTER FUNCTION lavrix_cria_login(TEXT, TEXT) OWNER TO lavrix_logins;
    ALTER FUNCTION lavrix_senha_login(TEXT, TEXT) OWNER TO lavrix_logins;
    ALTER FUNCTION lavrix_apaga_login(TEXT) OWNER TO lavrix_logins;
    ALTER FUNCTION lavrix_admin_login(TEXT, BOOLEAN) OWNER TO lavrix_logins;
  END IF;
END
$$;
--@end
///
