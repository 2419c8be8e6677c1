#include "folders/data/telapastasdados.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

#include <QHash>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;
using ::lavrix::text::texto;

// One settings-row column read as a switch; a missing column or row gives
// the default.
bool ColunaDefaultTelaPastas(const QHash<QString, QVariant>& linha, const char* coluna, bool padrao)
{
    const QVariant v = linha.value(QString::fromLatin1(coluna).toLower());
    if (!v.isValid() || v.isNull()) return padrao;
    return v.toInt() != 0;
}

} // namespace

DefaultTelaPastas LeDefaultTelaPastas(db::Database& db)
{
    QHash<QString, QVariant> linha;
    {
        db::Query q = db.select(s("SELECT * FROM Rirod_Default_"));
        if (q.next())
            for (int i = 0; i < q.columnCount(); ++i) linha.insert(q.columnName(i).toLower(), q.value(i));
    }
    DefaultTelaPastas d;
    d.permiteAlteracao = ColunaDefaultTelaPastas(linha, "Permite_Alt_Proc", true);
    d.clienteSetor = ColunaDefaultTelaPastas(linha, "cliente_setor", false);
    d.setorCustoInativo = texto(linha.value(s("setorcustoinativo"))).trimmed() == QLatin1String("1");
    d.pastaConfidencial = ColunaDefaultTelaPastas(linha, "usa_pasta_confidencial", false);
    d.statusSimples = ColunaDefaultTelaPastas(linha, "Status", false);
    d.restringeUnidade = ColunaDefaultTelaPastas(linha, "RestringeUsuarioUnidade", false);
    const struct {
        const char* aba;
        const char* coluna;
        bool padrao;
    } porColuna[] = {{"Processo", "Pasta_Mostratab_Processo", true},
                     {"Objetos", "Pasta_Mostratab_Objetos", true},
                     {"Movimentação (Display)", "Pasta_Mostratab_Mov_disp", true},
                     {"Mov.Destaque", "Pasta_Mostratab_Mov_DEST", true},
                     {"Prazos", "Pasta_Mostratab_Prazos", true},
                     {"Relações", "Pasta_Mostratab_Relacoes", true},
                     {"Documentos Arquiv.", "Pasta_Mostratab_Docs", true},
                     {"Formato", "Pasta_Mostratab_Formato", true},
                     {"Pastas Físicas", "Pasta_Mostratab_Pastaf", true},
                     {"Anotação Relatório", "Pasta_Mostratab_Anot", true},
                     {"Títulos", "usa_sist_cobr_titulo", false},
                     {"Pareceres", "Pareceres", false}};
    for (const auto& c : porColuna) d.abas.append({s(c.aba), ColunaDefaultTelaPastas(linha, c.coluna, c.padrao)});
    return d;
}

QList<UnidadePasta> UnidadesDaPasta(db::Database& db)
{
    QList<UnidadePasta> r;
    db::Query q = db.select(s("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Descricao"));
    while (q.next()) r.append({q.text(s("Codigo")), q.text(s("Descricao"))});
    return r;
}

int IdDaUnidade(db::Database& db, const QString& unidade)
{
    return db.scalar(s("SELECT PU_ID FROM Rirod_Unidade WHERE Codigo = :u"), {{s("u"), unidade}}).toInt();
}

QString ShortCodeDoCliente(db::Database& db, const QString& cliente)
{
    return texto(db.scalar(s("SELECT Short_code FROM Rirod_CliFor WHERE Codigo = :c"), {{s("c"), cliente}})).trimmed();
}

QString ClienteDoUsuario(db::Database& db, const QString& usuario)
{
    return texto(db.scalar(s("SELECT Cliente_codigo FROM Rirod_Sistema WHERE Codigo = :u"), {{s("u"), usuario}}))
        .trimmed();
}

QVariant WorkflowDoGrupoDoUsuario(db::Database& db, const QString& usuario)
{
    return db.scalar(
        s("SELECT G.Codigo_Workflow FROM Rirod_SecUsers U JOIN Rirod_Sec_Grupos G ON G.SecG_id = U.SecGU_SecG_id "
          "WHERE U.JS_Codigo = :u AND G.Codigo_Workflow IS NOT NULL ORDER BY G.SecG_id"),
        {{s("u"), usuario}});
}

QString TribunalDoProcessoAtual(db::Database& db, const QString& pasta)
{
    return db
        .scalar(s("SELECT D_Tribunal FROM Rirod_Distribuicao WHERE Codigo_Comp = :p "
                  "AND D_Atual = 1 ORDER BY D_Codigo DESC LIMIT 1"),
                {{s("p"), pasta}})
        .toString();
}

bool AdvogadoNaPasta(db::Database& db, const QString& pasta, const QString& advogado)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_PASTAS_ADV WHERE Codigo_Comp = :p AND Codigo = :a"),
                     {{s("p"), pasta}, {s("a"), advogado}})
               .toInt() > 0;
}

bool AcaoWorkflowExiste(db::Database& db, int pwId)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_Pastas_workflow WHERE PW_ID = :id"), {{s("id"), pwId}}).toInt() > 0;
}

void GravaLitisconsorcioDaPasta(db::Database& db, const QString& pasta, const QVariant& litis,
                                const QVariant& litisconsorcio)
{
    db.exec(s("UPDATE Rirod_Pastas SET Litis = :l, litisconsorcio = :lc WHERE Codigo_Comp = :p"),
            {{s("l"), litis}, {s("lc"), litisconsorcio}, {s("p"), pasta}});
}

} // namespace lavrix::folders
