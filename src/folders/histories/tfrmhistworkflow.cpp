/*
 * Lists the workflow steps of one folder and judges each step against its planned date. The
 * constructor adds the calculated column Tempo, which passes the step's two dates and the current
 * time to TempoPassoWorkflow, and inicia opens the query for a folder code. Dates pass through
 * momento first, so date, date-time and text values compare alike.
 */
#include "folders/histories/tfrmhistworkflow.h"
#include "platform/text/texthelpers.h"

namespace lavrix::folders {

namespace {
using ::lavrix::text::s;

QDateTime momento(const QVariant& v)
{
    // Null gives an invalid QDateTime, which the caller reads as no date.
    if (v.isNull() || !v.isValid()) return {};
    // A plain date becomes midnight at the start of that day.
    if (v.metaType().id() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    if (v.metaType().id() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        if (t.isEmpty()) return {};
        // Text is tried as ISO, then with its spaces turned into T, and last by its first ten
        // characters alone. So 2024-03-05 followed by an unreadable time gives midnight of that
        // day, and text without a readable date stays invalid.
        QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
        if (!d.isValid()) d = QDateTime::fromString(QString(t).replace(QLatin1Char(' '), QLatin1Char('T')), Qt::ISODateWithMs);
        if (!d.isValid()) d = QDateTime(QDate::fromString(t.left(10), Qt::ISODate), QTime(0, 0));
        return d;
    }
    return v.toDateTime();
}
} // namespace

QString TempoPassoWorkflow(const QVariant& dataLimite, const QVariant& dataSaida, const QDateTime& agora)
{
    const QDateTime limite = momento(dataLimite);
    if (!limite.isValid()) return {};
    QDateTime saida = momento(dataSaida);
    if (!saida.isValid()) saida = agora;
    // The comparison is strict, so an exit exactly at the limit is still in time. An open step is
    // measured against agora and can become late without any change to its row.
    return limite < saida ? s("Atrasado") : s("Em Tempo");
}

// The clock is kept by reference and must outlive the dialog.
TfrmHistWorkFlow::TfrmHistWorkFlow(QWidget* parent, const core::Clock& relogio)
    : DialogoHistorico(parent, s("frmHistWorkFlow"), s("Histórico WorkFlow"), QSize(1250, 420), s("cxGridHistWorkflow"),
                       s("SELECT id_hist, pasta, acao_id, acao_descricao, status_id, status_descricao, "
                         "SubStatus_descricao, data_entrada, usuario_entrada, prazo, prazo_dia_util, data_limite, "
                         "data_saida, usuario_saida, atual FROM Rirod_Pastas_workflow_Hist "
                         "WHERE pasta = :pasta ORDER BY data_entrada, id_hist")),
      m_relogio(relogio)
{
    // Added before montaGrade, because the column list there names Tempo like any field of the
    // query. The clock is read at each evaluation.
    qryHistorico().addCalculatedField(s("Tempo"), db::ColumnType::Text, [this](const db::RecordView& r) -> QVariant {
        return TempoPassoWorkflow(r.value(s("data_limite")), r.value(s("data_saida")), m_relogio.now());
    });

    montaGrade({{s("pasta"), s("Pasta"), 90},
                {s("acao_descricao"), s("Ação"), 140},
                {s("status_descricao"), s("Status"), 120},
                {s("SubStatus_descricao"), s("Sub Status"), 90},
                {s("data_entrada"), s("Dt. Entrada"), 110},
                {s("usuario_entrada"), s("Usuário Entrada"), 100},
                {s("prazo"), s("Prazo"), 45},
                {s("prazo_dia_util"), s("Prazo (dia útil)"), 90},
                {s("data_limite"), s("Dt. Prevista"), 110},
                {s("data_saida"), s("Dt. Saída"), 110},
                {s("usuario_saida"), s("Usuário Saída"), 100},
                {s("Tempo"), s("Tempo"), 70},
                {s("atual"), s("Atual"), 45}});
}

void TfrmHistWorkFlow::inicia(const QString& pasta) { reabre(s("pasta"), pasta); }

} // namespace lavrix::folders
