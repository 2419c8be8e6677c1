#include "timesheets/screens/modelorevisao.h"

namespace lavrix::timesheets {

namespace {

QString horaRevisao(const QDateTime& t) { return t.isValid() ? t.time().toString(QStringLiteral("hh:mm")) : QString(); }

} // namespace

const QList<QPair<QString, QString>>& ModeloRevisao::colunas()
{
    static const QList<QPair<QString, QString>> c{
        {QStringLiteral("Numero"), QStringLiteral("Número")},
        {QStringLiteral("Data"), QStringLiteral("Data")},
        {QStringLiteral("Cli_Ext"), QStringLiteral("Cliente")},
        {QStringLiteral("Nome_Ext"), QStringLiteral("Advogado")},
        {QStringLiteral("Revisado_FT"), QStringLiteral("Revisado")},
        {QStringLiteral("TempoSimplificado"), QStringLiteral("Tempo")},
        {QStringLiteral("Tempo"), QStringLiteral("Tmp.Cobr.")},
        {QStringLiteral("Quant"), QStringLiteral("Quant")},
        {QStringLiteral("Valor"), QStringLiteral("Valor")},
        {QStringLiteral("ValorT"), QStringLiteral("Valor Total")},
        {QStringLiteral("Tipo_ext"), QStringLiteral("Tipo")},
        {QStringLiteral("Solicitante"), QStringLiteral("Solicitante")},
        {QStringLiteral("Pasta"), QStringLiteral("Cod.Pasta")},
        {QStringLiteral("DescPasta"), QStringLiteral("Pasta")},
        {QStringLiteral("Obs"), QStringLiteral("Observação")},
        {QStringLiteral("Hist"), QStringLiteral("Histórico")},
        {QStringLiteral("NumProcesso"), QStringLiteral("Processo")},
        {QStringLiteral("PRConta"), QStringLiteral("Conta/Caso")},
        {QStringLiteral("Setor_ext"), QStringLiteral("Setor")},
        {QStringLiteral("Unidade_ext"), QStringLiteral("Unidade")},
        {QStringLiteral("Status_ext"), QStringLiteral("Status")},
        {QStringLiteral("Hora_inicio"), QStringLiteral("Hora Inicio")},
        {QStringLiteral("HoraFim"), QStringLiteral("Hora Fim")},
        {QStringLiteral("OutraParte"), QStringLiteral("Outra Parte")},
        {QStringLiteral("contrato"), QStringLiteral("Contrato")},
        {QStringLiteral("PastaPrincipal"), QStringLiteral("Pasta Principal")},
        {QStringLiteral("PastaPrincipalNivel"), QStringLiteral("Pasta Principal 1º Nível")},
        {QStringLiteral("Tempo_Time"), QStringLiteral("Tempo Total")},
    };
    return c;
}

QString TextoStatusRevisao(int status, const QString& nomeBloqueado)
{
    switch (status) {
    case OkParaCobranca: return QStringLiteral("Ok para Cobrança");
    case EmCobranca: return QStringLiteral("Em Cobrança");
    case Bloqueado: return nomeBloqueado.isEmpty() ? QStringLiteral("Bloqueado") : nomeBloqueado;
    default: return QStringLiteral("Cancelado");
    }
}

ModeloRevisao::ModeloRevisao(QObject* parent) : QStandardItemModel(parent)
{
    setColumnCount(int(colunas().size()));
    for (int c = 0; c < colunas().size(); ++c) {
        setHeaderData(c, Qt::Horizontal, colunas()[c].second, Qt::DisplayRole);
        setHeaderData(c, Qt::Horizontal, colunas()[c].first, Qt::UserRole);
    }
}

int ModeloRevisao::coluna(const QString& campo) const
{
    for (int c = 0; c < colunas().size(); ++c)
        if (colunas()[c].first.compare(campo, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

int ModeloRevisao::linhaDoNumero(int numero) const
{
    for (size_t i = 0; i < m_linhas.size(); ++i)
        if (m_linhas[i].ficha.numero == numero) return int(i);
    return -1;
}

void ModeloRevisao::carrega(std::vector<LinhaRevisao> linhas, const QString& nomeBloqueado)
{
    beginResetModel();
    blockSignals(true);
    m_linhas = std::move(linhas);
    setRowCount(0);
    setRowCount(int(m_linhas.size()));
    for (int r = 0; r < int(m_linhas.size()); ++r) {
        const LinhaRevisao& l = m_linhas[size_t(r)];
        const FichaTempo& f = l.ficha;
        const QList<QVariant> valores{
            f.numero, f.data, l.cliExt, l.nomeExt, f.revisado, f.tempoSimplificado, f.tempo, QVariant::fromValue(f.quant),
            QVariant::fromValue(f.valor), QVariant::fromValue(f.valorT), l.tipoExt, f.solicitante, f.pasta, l.descPasta, f.obs,
            f.hist, l.numProcesso, f.prConta, l.setorExt, l.unidadeExt, TextoStatusRevisao(f.status, nomeBloqueado),
            horaRevisao(f.horaInicio), horaRevisao(f.horaFim), l.outraParte, f.contrato, l.pastaPrincipal, l.pastaPrincipalNivel,
            l.tempoTime ? QVariant(*l.tempoTime) : QVariant()};
        for (int c = 0; c < valores.size(); ++c) setData(index(r, c), valores[c]);
    }
    blockSignals(false);
    endResetModel();
}

QString ModeloRevisao::numerosListados() const
{
    QStringList n;
    for (const LinhaRevisao& l : m_linhas) n << QString::number(l.ficha.numero);
    return n.join(QLatin1Char(','));
}

QString ModeloRevisao::clienteComum() const
{
    QString cliente;
    for (const LinhaRevisao& l : m_linhas) {
        if (cliente.isEmpty()) cliente = l.ficha.cliente;
        else if (cliente != l.ficha.cliente) return QStringLiteral("muitos");
    }
    return cliente;
}

} // namespace lavrix::timesheets
