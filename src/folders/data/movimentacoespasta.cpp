#include "folders/data/movimentacoespasta.h"

#include "platform/text/texthelpers.h"

namespace lavrix::folders::dados {

using ::lavrix::text::s;
using ::lavrix::text::texto;

QString listaAdvogadosMovimentacao()
{
    return s("SELECT Codigo, Nome, Status, Correspondente, Setor FROM Rirod_Advogado ORDER BY Nome");
}

QString listaCodigosMovimentacao()
{
    return s("SELECT Codigo, Descricao, TIPOMOV, CM_Setor, MostraCli, Status, obriga_vlr_mov, obriga_decisao, "
             "Indice_Correcao, CredDeb, exibi_aba_trabalhista FROM Rirod_CodMov WHERE Codigo NOT LIKE '%.' "
             "ORDER BY Descricao");
}

QString listaDecisoesMovimentacao()
{
    return s("SELECT Codigo, Descricao FROM Rirod_decisoes WHERE Codigo NOT LIKE '%.' ORDER BY Descricao");
}

QString listaMoedasMovimentacao() { return s("SELECT Simbolo, Descricao FROM Rirod_Moeda ORDER BY Descricao"); }

QString listaInstanciasMovimentacao()
{
    return s("SELECT r.D_Codigo, i.Descicao, r.D_Comarca, r.D_UF, r.D_NumPrc, "
             "COALESCE(t.Descricao, r.D_Tribunal) AS Tribunal, r.D_Vara FROM Rirod_Distribuicao r "
             "LEFT JOIN Rirod_Instancia i ON i.Codigo = r.D_Codigo_Inst "
             "LEFT JOIN Rirod_Tribunais t ON t.Codigo = r.D_Tribunal WHERE r.Codigo_Comp = :pasta "
             "ORDER BY r.D_Atual DESC, r.D_Codigo DESC");
}

QString grupoAdvogado(db::Database& db, const QString& advogado)
{
    return texto(db.scalar(s("SELECT GrupoAdv FROM Rirod_Advogado WHERE Codigo = :a"), {{s("a"), advogado}})).trimmed();
}

namespace {
std::optional<int> distribuicaoMovimentacao(db::Database& db, const QString& sql, const QString& pasta)
{
    const QVariant d = db.scalar(sql, {{s("p"), pasta}});
    if (!d.isValid() || d.isNull()) return std::nullopt;
    return d.toInt();
}
} // namespace

std::optional<int> distribuicaoMaisRecente(db::Database& db, const QString& pasta)
{
    return distribuicaoMovimentacao(db,
                                    s("SELECT D_Codigo FROM Rirod_Distribuicao WHERE Codigo_Comp = :p "
                                      "ORDER BY D_Atual DESC, D_Codigo DESC LIMIT 1"),
                                    pasta);
}

std::optional<int> distribuicaoAtual(db::Database& db, const QString& pasta)
{
    return distribuicaoMovimentacao(
        db, s("SELECT D_Codigo FROM Rirod_Distribuicao WHERE Codigo_Comp = :p AND D_Atual = 1"), pasta);
}

QString credDebCodigoMovimentacao(db::Database& db, const QString& codigo)
{
    return texto(db.scalar(s("SELECT CredDeb FROM Rirod_CodMov WHERE Codigo = :c"), {{s("c"), codigo}}));
}

int quantidadeTrabalhista(db::Database& db, const QString& pasta)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_Trabalhista WHERE Codigo_Comp = :p"), {{s("p"), pasta}}).toInt();
}

} // namespace lavrix::folders::dados
