#include "timesheets/screens/modelofichas.h"

#include "timesheets/data/fichatempo.h"
#include "timesheets/rules/camposficha.h"

#include "core/money/valormoeda.h"
#include "platform/db/query.h"

#include <QSet>

namespace lavrix::timesheets {

namespace {

const QSet<QString>& colunasMoeda()
{
    static const QSet<QString> s{QStringLiteral("valor"), QStringLiteral("valort"), QStringLiteral("valort_se_faturavel"),
                                 QStringLiteral("quant"), QStringLiteral("valorm"), QStringLiteral("valortm")};
    return s;
}

} // namespace

// The result columns with the captions the grid starts with.
static const QList<QPair<QString, QString>>& colunasResultado()
{
    static const QList<QPair<QString, QString>> c{
        {QStringLiteral("Numero"), QStringLiteral("Número")}, {QStringLiteral("Cli_ext"), QStringLiteral("Cliente")},
        {QStringLiteral("Data"), QStringLiteral("Data")}, {QStringLiteral("TipoTexto"), QStringLiteral("Tipo")},
        {QStringLiteral("StatusTexto"), QStringLiteral("Status")}, {QStringLiteral("Tempo"), QStringLiteral("Horas Cobráveis")},
        {QStringLiteral("TempoSimplificado"), QStringLiteral("Horas")}, {QStringLiteral("ValorT"), QStringLiteral("Valor")},
        {QStringLiteral("FatCpr"), QStringLiteral("Status Fatura")}, {QStringLiteral("Advogado"), QStringLiteral("Advogado")},
        {QStringLiteral("Nome_Ext"), QStringLiteral("Nome Advogado")}, {QStringLiteral("Cliente"), QStringLiteral("Cód. Cliente")},
        {QStringLiteral("Tipo"), QStringLiteral("Tipo Serviço")}, {QStringLiteral("Tipo_ext"), QStringLiteral("Descrição Tipo Serviço")},
        {QStringLiteral("Quant"), QStringLiteral("Quantidade")}, {QStringLiteral("TipoF"), QStringLiteral("Tipo Ficha")},
        {QStringLiteral("Valor"), QStringLiteral("Valor Hora")}, {QStringLiteral("ValorT_Se_Faturavel"), QStringLiteral("Valor se Faturável")},
        {QStringLiteral("Status"), QStringLiteral("Cód. Status")}, {QStringLiteral("Fatura"), QStringLiteral("Fatura")},
        {QStringLiteral("Obs"), QStringLiteral("Descrição")}, {QStringLiteral("Setor"), QStringLiteral("Setor")},
        {QStringLiteral("Setor_ext"), QStringLiteral("Descrição Setor")}, {QStringLiteral("Unidade"), QStringLiteral("Unidade")},
        {QStringLiteral("Unidade_ext"), QStringLiteral("Descrição Unidade")}, {QStringLiteral("PRConta"), QStringLiteral("Conta")},
        {QStringLiteral("PRconta_ext"), QStringLiteral("Descrição Conta")}, {QStringLiteral("Pasta"), QStringLiteral("Pasta-Caso")},
        {QStringLiteral("DescPasta"), QStringLiteral("Descrição Pasta")}, {QStringLiteral("OutraParte"), QStringLiteral("Outra Parte")},
        {QStringLiteral("NumProcesso"), QStringLiteral("Nº Processo")}, {QStringLiteral("Mov"), QStringLiteral("Movimentação")},
        {QStringLiteral("Usuario"), QStringLiteral("Usuário")}, {QStringLiteral("Revisado_FT"), QStringLiteral("Revisado")},
        {QStringLiteral("possui_obs"), QStringLiteral("Observação")}, {QStringLiteral("Solicitante"), QStringLiteral("Solicitante")},
        {QStringLiteral("contrato"), QStringLiteral("Contrato")}, {QStringLiteral("Hora_inicio"), QStringLiteral("Hora Início")},
        {QStringLiteral("HoraFim"), QStringLiteral("Hora Fim")}, {QStringLiteral("moeda"), QStringLiteral("Moeda")},
        {QStringLiteral("Moeda_cli"), QStringLiteral("Moeda Cliente")}, {QStringLiteral("Instancia"), QStringLiteral("Instância")},
        {QStringLiteral("FT_Tornel"), QStringLiteral("Tornel")}, {QStringLiteral("Id_Cont"), QStringLiteral("Contato")},
        {QStringLiteral("Cpr_Ident_Fixa"), QStringLiteral("Receber Fixo")},
        {QStringLiteral("NumDocCPR_Fixa"), QStringLiteral("Fatura Fixa (Rateio)")},
        {QStringLiteral("ValorM"), QStringLiteral("Valor Hora Convertido")},
        {QStringLiteral("ValorTM"), QStringLiteral("Valor Convertido")},
        {QStringLiteral("dt_inserido"), QStringLiteral("Inserido em")}, {QStringLiteral("Codigo_Comp"), QStringLiteral("Pasta")}};
    return c;
}

Currency ModeloFichas::convertido(db::Database& db, const db::Query& q, const QString& campo) const
{
    // Without a currency to convert to the converted values are zero.
    if (m_moedaConversao.isEmpty()) return {};
    const QString origem = q.text(QStringLiteral("moeda")).trimmed();
    return core::dbfunctions::ConverteValorMoeda(db, origem.isEmpty() ? QStringLiteral("R$") : origem, m_moedaConversao,
                                                 q.money(campo), q.dateTime(QStringLiteral("Data")).date(),
                                                 {}, {})
        .value_or(Currency());
}

ModeloFichas::ModeloFichas(QObject* parent) : QStandardItemModel(parent)
{
    const auto& c = colunasResultado();
    setColumnCount(int(c.size()));
    for (int i = 0; i < c.size(); ++i) {
        auto* h = new QStandardItem(c[i].second);
        h->setData(c[i].first, Qt::UserRole);
        setHorizontalHeaderItem(i, h);
    }
}

void ModeloFichas::carrega(db::Database& db, const ConsultaFichas& consulta)
{
    db::Query q = db.select(consulta.sql, consulta.params);
    const auto& colunas = colunasResultado();
    QList<int> origem;
    for (const auto& [campo, legenda] : colunas) origem << q.columnIndex(campo);
    const int cStatus = q.columnIndex(QStringLiteral("Status"));
    const int cTipoF = q.columnIndex(QStringLiteral("TipoF"));
    beginResetModel();
    blockSignals(true);
    setRowCount(0);
    while (q.next()) {
        QList<QStandardItem*> itens;
        itens.reserve(colunas.size());
        for (int i = 0; i < colunas.size(); ++i) {
            auto* it = new QStandardItem;
            const QString nome = colunas[i].first.toLower();
            const int o = origem[i];
            QVariant v;
            if (nome == QLatin1String("statustexto")) v = LegendaStatusFicha(cStatus >= 0 ? q.value(cStatus).toInt() : 0, m_nomeBloqueado);
            else if (nome == QLatin1String("tipotexto"))
                v = cTipoF >= 0 && q.value(cTipoF).toInt() == 1 ? QStringLiteral("Tarefa") : QStringLiteral("Ficha Tempo");
            else if (nome == QLatin1String("valorm") || nome == QLatin1String("valortm"))
                v = QVariant::fromValue(convertido(db, q, nome == QLatin1String("valorm") ? QStringLiteral("Valor") : QStringLiteral("ValorT")));
            else if (o < 0) v = QVariant();
            else if (colunasMoeda().contains(nome)) v = QVariant::fromValue(q.money(o));
            else if (nome == QLatin1String("data")) v = q.value(o).toDateTime().date();
            else v = q.value(o);
            it->setData(v, Qt::EditRole);
            itens << it;
        }
        appendRow(itens);
    }
    blockSignals(false);
    endResetModel();
}

int ModeloFichas::coluna(const QString& campo) const
{
    for (int i = 0; i < columnCount(); ++i)
        if (headerData(i, Qt::Horizontal, Qt::UserRole).toString().compare(campo, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant ModeloFichas::valor(int linha, const QString& campo) const
{
    const int c = coluna(campo);
    return c < 0 || linha < 0 || linha >= rowCount() ? QVariant() : data(index(linha, c), Qt::EditRole);
}

int ModeloFichas::linhaDoNumero(int numero) const
{
    const int c = coluna(QStringLiteral("Numero"));
    for (int r = 0; c >= 0 && r < rowCount(); ++r)
        if (data(index(r, c), Qt::EditRole).toInt() == numero) return r;
    return -1;
}

QString ModeloFichas::somaHoras(const QString& campo) const
{
    const int c = coluna(campo);
    QVariantList textos;
    for (int r = 0; c >= 0 && r < rowCount(); ++r) textos << data(index(r, c), Qt::EditRole);
    return SomaHoras(textos);
}

bool ModeloFichas::variasUnidades() const
{
    const int c = coluna(QStringLiteral("Unidade"));
    QSet<QString> u;
    for (int r = 0; c >= 0 && r < rowCount(); ++r) u.insert(data(index(r, c), Qt::EditRole).toString().trimmed());
    return u.size() > 1;
}

} // namespace lavrix::timesheets
