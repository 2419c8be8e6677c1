#include "timesheets/data/impressaofichas.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"

namespace lavrix::timesheets {

bool ClienteComFranquiaPeriodo(db::Database& db, const QString& cliente)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Contratos WHERE Cliente = :c AND Limite_Ft = 8"),
                     {{QStringLiteral("c"), cliente}})
               .toInt()
           > 0;
}

std::optional<FranquiaPeriodo> FranquiaDoContrato(db::Database& db, const QString& contrato, bool usarDatas, const QDate& inicio,
                                                  const QDate& fim)
{
    if (contrato.isEmpty()) return std::nullopt;
    db::Params p{{QStringLiteral("c"), contrato}};
    QString periodo;
    if (usarDatas) {
        p.insert(QStringLiteral("ini"), inicio);
        p.insert(QStringLiteral("fim"), fim);
        periodo = QStringLiteral(" AND Dt_FranquiaIni <= :ini AND Dt_FranquiaFim >= :fim");
    }
    db::Query q = db.select(QStringLiteral("SELECT Horas_Franquia_Periodo, HorasLancadas FROM Rirod_Contratos "
                                           "WHERE Numero = :c AND Limite_Ft = 8")
                                + periodo,
                            p);
    if (q.next()) return FranquiaPeriodo{q.money(QStringLiteral("Horas_Franquia_Periodo")), q.money(QStringLiteral("HorasLancadas"))};
    if (!usarDatas) return std::nullopt;
    db::Query h = db.select(QStringLiteral("SELECT Horas_Franquia_Periodo, Horas_Lancadas FROM Rirod_Hist_Franquia "
                                           "WHERE Num_Contrato = :c AND Data_Ini <= :ini AND Data_Fim >= :fim ORDER BY Data_Ini DESC"),
                            p);
    if (h.next()) return FranquiaPeriodo{h.money(QStringLiteral("Horas_Franquia_Periodo")), h.money(QStringLiteral("Horas_Lancadas"))};
    return std::nullopt;
}

QString ContratoDoClienteConta(db::Database& db, const QString& cliente, const QString& conta)
{
    if (!conta.isEmpty()) {
        const QVariant n = db.scalar(QStringLiteral("SELECT MIN(Numero) FROM Rirod_Contratos WHERE Cliente = :c AND PRConta = :k"),
                                     {{QStringLiteral("c"), cliente}, {QStringLiteral("k"), conta}});
        if (!n.isNull() && !n.toString().isEmpty()) return n.toString();
    }
    const QVariant m = db.scalar(QStringLiteral("SELECT MIN(Numero) FROM Rirod_Contratos WHERE Cliente = :c AND Master = 1"),
                                 {{QStringLiteral("c"), cliente}});
    return m.isNull() ? QString() : m.toString();
}

QString ObservacaoContrato(db::Database& db, const QString& contrato)
{
    const QString naoEncontrado = QStringLiteral("Contrato não encontrado");
    if (contrato.isEmpty()) return naoEncontrado;
    db::Query q = db.select(QStringLiteral("SELECT Descricao, Master FROM Rirod_Contratos WHERE Numero = :c"),
                            {{QStringLiteral("c"), contrato}});
    if (!q.next()) return naoEncontrado;
    const QString descricao = q.text(QStringLiteral("Descricao")).trimmed();
    if (descricao.isEmpty()) return naoEncontrado;
    return (q.toInt(QStringLiteral("Master")) == 1 ? QStringLiteral("(Master) ") : QString()) + descricao;
}

std::optional<ClienteFatura> LeClienteFatura(db::Database& db, const QString& cliente)
{
    db::Query q = db.select(QStringLiteral("SELECT Codigo, Nome, Ing, Desconto, OBSFatura FROM Rirod_CliFor WHERE Codigo = :c"),
                            {{QStringLiteral("c"), cliente}});
    if (!q.next()) return std::nullopt;
    ClienteFatura c;
    c.codigo = q.text(QStringLiteral("Codigo"));
    c.nome = q.text(QStringLiteral("Nome"));
    c.ingles = q.toInt(QStringLiteral("Ing")) == 1;
    c.desconto = q.money(QStringLiteral("Desconto"));
    c.obsFatura = q.text(QStringLiteral("OBSFatura"));
    return c;
}

namespace {

QString ordemFatura(const QString& ordem)
{
    if (ordem == QLatin1String("Advogado")) return QStringLiteral("A.Nome, F.Data");
    if (ordem == QLatin1String("Cliente")) return QStringLiteral("F.Cliente, F.Data, A.Nome");
    if (ordem == QLatin1String("Data")) return QStringLiteral("F.Data, A.Nome");
    if (ordem == QLatin1String("Tipo")) return QStringLiteral("F.Tipo, F.Data");
    if (ordem == QLatin1String("Tipo de Serviço")) return QStringLiteral("T.Descricao");
    return QStringLiteral("F.Numero");
}

} // namespace

std::vector<LinhaFatura> LinhasDaFatura(db::Database& db, const QList<int>& numeros, const QString& cliente, const QString& ordem,
                                        bool ingles)
{
    QVariantList valores;
    for (int n : numeros) valores << n;
    const db::SqlCondition filtro = db::SqlCondition::in(QStringLiteral("F.Numero"), valores)
                                    && db::SqlCondition::equals(QStringLiteral("F.Cliente"), cliente);
    const QString sql = QStringLiteral("SELECT F.Numero, F.Data, F.Tipo, F.TipoF, F.Tempo, F.Quant, F.Valor, F.ValorT, F.Moeda, "
                                       "F.Obs, F.Solicitante, F.Unidade, A.Nome AS NomeAdv, G.Descricao AS GrupoAdv, "
                                       "T.Descricao AS TipoDesc, T.DescricaoIng AS TipoDescIng "
                                       "FROM Rirod_FichaT F LEFT JOIN Rirod_Advogado A ON A.Codigo = F.Advogado "
                                       "LEFT JOIN Rirod_GrupoAdvogado G ON G.Codigo = A.GrupoAdv "
                                       "LEFT JOIN Rirod_Codigo T ON T.Codigo = F.Tipo WHERE ")
                        + filtro.text() + QStringLiteral(" ORDER BY ")
                        + (ingles ? QStringLiteral("F.Numero") : ordemFatura(ordem));
    db::Query q = db.select(sql, filtro.params());
    std::vector<LinhaFatura> linhas;
    while (q.next()) {
        LinhaFatura l;
        l.numero = q.toInt(QStringLiteral("Numero"));
        l.advogadoNome = q.text(QStringLiteral("NomeAdv"));
        l.grupoAdvogado = q.text(QStringLiteral("GrupoAdv"));
        l.tipoServico = q.text(QStringLiteral("Tipo"));
        l.tipoDescricao = q.text(ingles ? QStringLiteral("TipoDescIng") : QStringLiteral("TipoDesc"));
        l.data = q.dateTime(QStringLiteral("Data")).date();
        l.tipoF = q.toInt(QStringLiteral("TipoF"));
        l.tempo = q.text(QStringLiteral("Tempo"));
        l.quant = q.money(QStringLiteral("Quant"));
        l.valor = q.money(QStringLiteral("Valor"));
        l.valorT = q.money(QStringLiteral("ValorT"));
        l.moeda = q.text(QStringLiteral("Moeda")).trimmed();
        l.obs = q.text(QStringLiteral("Obs"));
        l.solicitante = q.text(QStringLiteral("Solicitante"));
        l.unidade = q.text(QStringLiteral("Unidade"));
        linhas.push_back(l);
    }
    return linhas;
}

std::optional<QString> DescricaoContaCliente(db::Database& db, const QString& cliente, const QString& conta)
{
    db::Query q = db.select(QStringLiteral("SELECT Descricao FROM Rirod_ProjetoConta WHERE Cliente = :c AND Codigo = :k"),
                            {{QStringLiteral("c"), cliente}, {QStringLiteral("k"), conta}});
    if (!q.next()) return std::nullopt;
    return q.text(QStringLiteral("Descricao"));
}

} // namespace lavrix::timesheets
