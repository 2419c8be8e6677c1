#include "folders/movements/abaprazos.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/services/agendaprazos.h"
#include "core/session.h"
#include "folders/record/contextopasta.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/ui/handlerguard.h"
#include "platform/text/texthelpers.h"

#include <QHeaderView>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;

// Complied deadlines: silver with black text, RGB(72, 113, 253) with white
// text while selected; the others keep the grid's colours.
class CoresPrazoPasta : public QStyledItemDelegate {
public:
    CoresPrazoPasta(db::RecordSet* rs, QObject* pai) : QStyledItemDelegate(pai), m_rs(rs) {}

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        if (m_rs->valueAt(i.row(), s("Status")).toInt() != 1) return;
        o->backgroundBrush = QColor(192, 192, 192);
        o->palette.setColor(QPalette::Text, Qt::black);
        o->palette.setColor(QPalette::Highlight, QColor(72, 113, 253));
        o->palette.setColor(QPalette::HighlightedText, Qt::white);
    }

private:
    db::RecordSet* m_rs;
};

} // namespace

AbaPrazos::AbaPrazos(ContextoPasta& tela, QWidget* parent) : QObject(parent)
{
    m_prazos = new db::RecordSet(
        core::database(),
        s("SELECT AG.Ident, AG.Data_Prazo, AG.prazo_fatal, AG.Status, AG.Ag_Prioridade, AG.Ag_EOS, AG.Ag_StatusExecucao, "
          "substr(AG.Obs, 1, 8000) AS OBS2, AD.Nome AS Advogado_ext, AOR.Nome AS AdvogadoOr_ext, "
          "MV.Descricao AS lk_movimentacaonome, SS.Descricao AS SubStatusPrazo, "
          "CASE WHEN AG.Status = 1 THEN 'Inativo' ELSE 'Ativo' END AS Status_ext, "
          "CASE WHEN AG.Status = 1 THEN 'Cumprido' WHEN AG.Status = 2 THEN 'A Conf.' "
          "WHEN AG.Ag_StatusExecucao = 'Criado' THEN '' ELSE AG.Ag_StatusExecucao END AS Cumpriu, "
          "CASE WHEN AG.Ag_EOS = 1 THEN 'Prov./OS' ELSE '' END AS TipoOS "
          "FROM Rirod_Agenda AG LEFT JOIN Rirod_Advogado AD ON AD.Codigo = AG.Advogado "
          "LEFT JOIN Rirod_Advogado AOR ON AOR.Codigo = AG.Advogado_or "
          "LEFT JOIN Rirod_CodMov MV ON MV.Codigo = AG.CodMov "
          "LEFT JOIN Rirod_Agenda_SubStatusPrazo SS ON SS.Codigo = AG.SubStatus_Prazo "
          "WHERE AG.Pasta = :pasta ORDER BY AG.Data_Prazo DESC"),
        this);
    m_prazos->setObjectName(s("QrPrazopasta"));
    m_prazos->setReadOnly(true);
    if (QWidget* pagina = tela.paginaAba(s("Prazos"))) monta(pagina);
    tela.registraRamoAba(s("Prazos"), [this](const QString& pasta) {
        carrega(pasta);
        return true;
    });
}

void AbaPrazos::monta(QWidget* pagina)
{
    auto* l = qobject_cast<QVBoxLayout*>(pagina->layout());
    if (!l) l = new QVBoxLayout(pagina);
    auto* legenda = new QLabel(s("Todos os prazos da pasta, para checar os da movimentação use a  tab \"Movimentação\""), pagina);
    legenda->setObjectName(s("lblPrazosPasta"));
    l->addWidget(legenda);
    m_grade = new QTableView(pagina);
    m_grade->setObjectName(s("grdPrazosPasta"));
    m_grade->verticalHeader()->hide();
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    db::RecordSetModel* modelo =
        db::bindView(m_grade, m_prazos,
                     {s("Ident"), s("Data_Prazo"), s("prazo_fatal"), s("Advogado_ext"), s("Status_ext"), s("TipoOS"),
                      s("Ag_Prioridade"), s("Cumpriu"), s("lk_movimentacaonome"), s("OBS2"), s("Status")});
    modelo->setTitles({s("Num"), s("Prazo"), s("Prazo Fatal"), s("Advogado"), s("Status"), s("Tipo"), s("Prior."),
                       s("Cumprimento"), s("O que fazer"), s("Descricao"), s("Status")});
    m_grade->setItemDelegate(new CoresPrazoPasta(m_prazos, m_grade));
    m_grade->horizontalHeader()->setStretchLastSection(true);
    connect(m_prazos, &db::RecordSet::rowsReset, m_grade, [this] {
        m_grade->setColumnHidden(10, true);
        m_grade->resizeColumnsToContents();
        m_grade->setColumnWidth(9, 300);
    });
    l->addWidget(m_grade, 1);
    connect(m_grade, &QTableView::doubleClicked, this, [this] { ui::executa(this, [this] { abrePrazo(); }); });
}

void AbaPrazos::carrega(const QString& pasta)
{
    if (m_prazos->isActive() && pasta == m_pasta) {
        m_prazos->refresh();
        return;
    }
    m_pasta = pasta;
    m_prazos->close();
    m_prazos->setParam(s("pasta"), pasta);
    m_prazos->open();
}

void AbaPrazos::abrePrazo()
{
    if (!m_prazos->isActive() || m_prazos->isEmpty()) return;
    const int numero = m_prazos->value(s("Ident")).toInt();
    if (numero < 1) return;
    core::AgendaPrazos& agenda = core::requireService<core::AgendaPrazos>();
    if (core::datamGer().LeParametroLogico(s("PermiteVariosPrazos")))
        agenda.IniciaExtNovaJanela(QString(), QString(), 0, -1, QString(), numero, s("prazoPasta"), QString());
    else
        agenda.IniciaExt(QString(), QString(), 0, -1, QString(), numero, s("prazoPasta"), QString());
}

} // namespace lavrix::folders
