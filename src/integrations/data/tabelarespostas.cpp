/*
 * Derives a form's answer table from the form's definition and creates it, or adds the columns it
 * lacks. Existing columns are never altered or dropped, so answers already stored stay in place.
 * TabelaCompleta applies the same mapping from field type to column without changing anything, and
 * can tell whether creation still has work to do. Table and column names come from ids, so they
 * are checked as identifiers and then quoted by nomeSql. Failures while building the table are
 * reported in the CriacaoTabela result, not thrown.
 */
#include "integrations/data/tabelarespostas.h"

#include "core/routines/installation.h"
#include "integrations/rules/formulariodinamico.h"
#include "platform/db/query.h"

#include <QSet>
#include <QSqlDriver>

namespace lavrix::integrations {

namespace {

QString u8t(const char* t) { return QString::fromUtf8(t); }

struct CampoDoFormulario {
    QString campoId;
    QString tipo;
};

// Every field of the form (any status) with its template's type, in page
// order and then field order.
QList<CampoDoFormulario> camposDoFormulario(db::Database& db, const QString& formularioId)
{
    QList<CampoDoFormulario> campos;
    // The inner joins leave out a field whose page or template row does not exist, so such a field
    // gets no column.
    db::Query q = db.select(
        QStringLiteral("SELECT c.campo_id, m.tipo FROM Rirod_Forms_Formulario_Campo c "
                       "JOIN Rirod_Forms_Formulario_Pagina p ON p.id = c.pagina_id "
                       "JOIN Rirod_Forms_Campo m ON m.id = c.campo_id "
                       "WHERE c.formulario_id = :f ORDER BY p.ordem, c.ordem, c.id"),
        {{QStringLiteral("f"), formularioId}});
    while (q.next()) campos.append({q.value(0).toString().trimmed(), q.value(1).toString().trimmed()});
    return campos;
}

QString tipoSql(TipoColuna t)
{
    // A type that stores nothing gives an empty text, which DefinicaoColuna passes on and the
    // table building reads as "no column".
    switch (t) {
    case TipoColuna::DataHora: return QStringLiteral("TIMESTAMP");
    case TipoColuna::Dinheiro: return QStringLiteral("NUMERIC(19,4)");
    case TipoColuna::Texto: return QStringLiteral("TEXT");
    case TipoColuna::Curto: return QStringLiteral("VARCHAR(255)");
    case TipoColuna::Nenhuma: break;
    }
    return {};
}

// The roles the answer table is granted to on PostgreSQL: those holding the
// form definitions (the program's role, granted by the program objects) and
// the portal's, when configured.
QStringList papeisConcedidos(db::Database& db, const QString& papelPortal)
{
    QStringList papeis;
    db::Query q = db.select(QStringLiteral(
        "SELECT DISTINCT r.rolname FROM pg_class c CROSS JOIN LATERAL aclexplode(c.relacl) a "
        "JOIN pg_roles r ON r.oid = a.grantee "
        "WHERE c.oid = 'rirod_forms_formulario'::regclass AND a.privilege_type = 'SELECT' "
        "AND r.rolname <> current_user ORDER BY r.rolname"));
    while (q.next()) papeis << q.value(0).toString();
    const QString portal = papelPortal.trimmed();
    // The portal's role is compared in lower case, the form nomeSql gives it, so a role already in
    // the list is not granted twice. A name that is no identifier is ignored.
    if (!portal.isEmpty() && identificadorValido(portal) && !papeis.contains(portal.toLower())) papeis << portal.toLower();
    return papeis;
}

void concede(db::Database& db, const QString& tabelaSql, const QString& papelPortal)
{
    // SQLite has no roles and no GRANT statement.
    if (db.engine() != db::Engine::PostgreSQL) return;
    for (const QString& papel : papeisConcedidos(db, papelPortal))
        db.exec(QStringLiteral("GRANT SELECT, INSERT, DELETE, UPDATE ON %1 TO %2").arg(tabelaSql, nomeSql(db, papel)));
}

} // namespace

QString nomeTabelaRespostas(const QString& formularioId) { return QStringLiteral("Rirod_FM_") + formularioId; }

QString nomeSql(db::Database& db, const QString& identificador)
{
    // A quoted name is case-sensitive on PostgreSQL, while an unquoted one is folded to lower
    // case. Lowering before quoting makes "Rirod_FM_Abc" the table rirod_fm_abc, which unquoted
    // SQL finds too.
    const QString nome = db.engine() == db::Engine::PostgreSQL ? identificador.toLower() : identificador;
    return db.qt().driver()->escapeIdentifier(nome, QSqlDriver::TableName);
}

QString DefinicaoColuna(db::Database& db, const QString& campoId, const QString& tipo)
{
    const QString t = tipoSql(tipoColuna(tipo));
    if (t.isEmpty()) return {};
    return nomeSql(db, campoId) + QLatin1Char(' ') + t;
}

bool TabelaCompleta(db::Database& db, const QString& formularioId)
{
    if (formularioId.trimmed().isEmpty() || !identificadorValido(formularioId)) return false;
    const int partes =
        db.scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM Rirod_Forms_Formulario_Pagina WHERE formulario_id = :f) + "
                                 "(SELECT COUNT(*) FROM Rirod_Forms_Formulario_Campo WHERE formulario_id = :f)"),
                  {{QStringLiteral("f"), formularioId}})
            .toInt();
    // A form with neither pages nor fields is not complete, even when its table exists.
    if (partes == 0) return false;
    const QString tabela = nomeTabelaRespostas(formularioId);
    if (!db.tableExists(tabela)) return false;
    for (const CampoDoFormulario& c : camposDoFormulario(db, formularioId)) {
        // Fields that never get a column must be skipped here as well, or a form containing one
        // would never count as complete.
        if (c.campoId.isEmpty() || tipoColuna(c.tipo) == TipoColuna::Nenhuma) continue;
        // Only the presence of the column is checked, not its type.
        if (!db.columnExists(tabela, c.campoId)) return false;
    }
    return true;
}

QString CriacaoTabela::mensagem() const
{
    switch (resultado) {
    case ResultadoTabela::Criada:
    case ResultadoTabela::Atualizada:
    case ResultadoTabela::SemMudanca: return u8t("Tabela criada/atualizada em Banco de Dados.");
    case ResultadoTabela::IdentificadorInvalido: return textoIdentificadorInvalido();
    case ResultadoTabela::ErroCriacao: return u8t("Erro ao tentar criar tabela em Banco de Dados!");
    case ResultadoTabela::ErroCampos: return u8t("Erro ao tentar criar campos em tabela de Banco de Dados!");
    }
    return {};
}

CriacaoTabela criaOuAtualizaTabelaRespostas(db::Database& db, const QString& formularioId, const QString& papelPortal)
{
    CriacaoTabela r;
    if (!identificadorValido(formularioId)) {
        r.resultado = ResultadoTabela::IdentificadorInvalido;
        return r;
    }
    const QString tabela = nomeTabelaRespostas(formularioId);
    // Read once before any change, this decides between creating and altering, whether grants are
    // given, and which error is reported.
    const bool existe = db.tableExists(tabela);
    try {
        const QString grupo = db.scalar(QStringLiteral("SELECT grupo FROM Rirod_Forms_Formulario WHERE id = :f"),
                                        {{QStringLiteral("f"), formularioId}})
                                  .toString()
                                  .trimmed();
        QStringList definicoes;
        // Holds the lower-cased ids already given a column. Ids "Campo1" and "campo1" name the
        // same column, so only the first is defined; twice would make the statement fail.
        QSet<QString> tomados;
        for (const CampoDoFormulario& c : camposDoFormulario(db, formularioId)) {
            if (c.campoId.isEmpty() || tomados.contains(c.campoId.toLower())) continue;
            if (!identificadorValido(c.campoId)) {
                // The transaction has not begun yet, so one invalid field id stops the whole
                // operation with the database untouched.
                r.resultado = ResultadoTabela::IdentificadorInvalido;
                return r;
            }
            // A column already there keeps its type, even when the field's type has since changed.
            if (existe && db.columnExists(tabela, c.campoId)) continue;
            const QString def = DefinicaoColuna(db, c.campoId, c.tipo);
            if (def.isEmpty()) continue;
            tomados.insert(c.campoId.toLower());
            definicoes << def;
            r.colunasIncluidas << c.campoId;
        }
        const QString tabelaSql = nomeSql(db, tabela);
        db::Transaction t(db);
        if (!existe) {
            QStringList colunas;
            colunas << QStringLiteral("id ") + db.dialect().identityColumn() << QStringLiteral("versao VARCHAR(10)");
            // leRespostasDoPrazo finds its row by agenda_id, which only the forms of this group
            // have. The column is decided here, at creation.
            if (grupo == QLatin1String(kGrupoCorrespondente)) colunas << QStringLiteral("agenda_id INTEGER NOT NULL");
            // Fields added later land after status and paginas, so the table should be read by
            // column name, not by position.
            colunas << definicoes << QStringLiteral("status SMALLINT") << QStringLiteral("paginas VARCHAR(255)");
            db.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(tabelaSql, colunas.join(QStringLiteral(", "))));
            r.resultado = ResultadoTabela::Criada;
        } else if (!definicoes.isEmpty()) {
            // SQLite adds one column a statement; the transaction keeps the
            // change whole there.
            if (db.engine() == db::Engine::PostgreSQL) {
                // PostgreSQL takes all the additions in one statement: two definitions give ALTER
                // TABLE t ADD COLUMN a TEXT, ADD COLUMN b TEXT.
                QStringList partes;
                for (const QString& d : definicoes) partes << QStringLiteral("ADD COLUMN ") + d;
                db.exec(QStringLiteral("ALTER TABLE %1 %2").arg(tabelaSql, partes.join(QStringLiteral(", "))));
            } else {
                for (const QString& d : definicoes)
                    db.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(tabelaSql, d));
            }
            r.resultado = ResultadoTabela::Atualizada;
        }
        // A new table is the current login's and is granted here; the
        // existing ones already carry their grants.
        if (!existe) concede(db, tabelaSql, papelPortal);
        // The grants come before the commit, so on PostgreSQL other sessions never see the new
        // table without them.
        t.commit();
    } catch (const std::exception& e) {
        r.resultado = existe ? ResultadoTabela::ErroCampos : ResultadoTabela::ErroCriacao;
        r.detalhe = QString::fromUtf8(e.what());
        // The listed columns were not kept, so the result must not report them as included.
        r.colunasIncluidas.clear();
    }
    return r;
}

QString papelPortalConfigurado()
{
    return core::InstallationSettings::value(QStringLiteral("Lavweb/Papel")).toString().trimmed();
}

} // namespace lavrix::integrations
