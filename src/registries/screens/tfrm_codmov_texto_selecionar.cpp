/*
 * Queries the texts of the movement code held in the CM_Id property and refills a grid each time
 * the filter changes. The caller sets CM_Id before the dialog is shown, since the first show runs
 * the query. A choice copies the current row into dynamic properties and accepts the dialog, and
 * the caller reads the result from those properties.
 */
#include "registries/screens/tfrm_codmov_texto_selecionar.h"

#include "core/session.h"
#include "platform/db/sqlcondition.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace lavrix::registries {

namespace {
// The filter as a LIKE pattern that matches its text literally.
QString contem(const QString& texto)
{
    // The escape character used by escapeLike has to agree with the ESCAPE clause in lista(). An
    // empty filter gives "%%", which matches every non-null text.
    return QLatin1Char('%') + db::escapeLike(texto) + QLatin1Char('%');
}
} // namespace

TFrm_CodMov_Texto_Selecionar::TFrm_CodMov_Texto_Selecionar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrm_CodMov_Texto_Selecionar"));
    setWindowTitle(QStringLiteral("Texto Padrão"));
    // Both results start empty and selecionar() fills them, so leaving the dialog without a choice
    // keeps them empty.
    setProperty("texto", QString());
    setProperty("explicacao", QString());

    qryTextos = new db::RecordSet(this);
    qryTextos->setObjectName(QStringLiteral("qryTextos"));
    qryTextos->setReadOnly(true);

    auto* lblFiltro = new QLabel(QStringLiteral("Filtro"), this);
    edtFiltro = new QLineEdit(this);
    edtFiltro->setObjectName(QStringLiteral("edtFiltro"));
    lblFiltro->setBuddy(edtFiltro);
    grdTextos = new ui_common::Grid(this);
    grdTextos->setObjectName(QStringLiteral("grdTextos"));
    btnSelecionar = new QPushButton(QStringLiteral("Selecionar"), this);
    btnSelecionar->setObjectName(QStringLiteral("btnSelecionar"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(lblFiltro, 0, 0);
    layout->addWidget(edtFiltro, 0, 1);
    layout->addWidget(grdTextos, 1, 0, 1, 2);
    layout->addWidget(btnSelecionar, 2, 1, Qt::AlignRight);
    resize(640, 400);

    ui::conecta(edtFiltro, &QLineEdit::textChanged, this, [this](const QString&) { lista(); });
    ui::conecta(btnSelecionar, &QPushButton::clicked, this, [this] { selecionar(); });
    ui_common::AplicaRegrasTela(this);
}

void TFrm_CodMov_Texto_Selecionar::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog hidden and shown again keeps its list and grid layout.
    if (m_mostrada) return;
    m_mostrada = true;
    ui::executa(this, [this] {
        // lista() comes first because it binds the grid's columns, which the layout restore then
        // works on.
        lista();
        ui_common::ConfiguraGrid(grdTextos);
        ui_common::RestauraLayoutGrid(this, grdTextos);
        edtFiltro->setFocus();
    });
}

void TFrm_CodMov_Texto_Selecionar::lista()
{
    // Read before close(), which would make every call look like the first one.
    const bool primeira = !qryTextos->isActive();
    qryTextos->close();
    qryTextos->setDatabase(core::database());
    qryTextos->setSql(QStringLiteral("SELECT CMT_Id, texto, explicacao FROM Rirod_CodMov_Textos WHERE CM_Id = :cm "
                                     "AND (fold(texto) LIKE fold(:filtro) ESCAPE '\\' OR fold(explicacao) LIKE fold(:filtro) ESCAPE '\\') "
                                     "ORDER BY CMT_Id DESC"));
    qryTextos->clearParams();
    // An unset CM_Id reads as 0 here.
    qryTextos->setParam(QStringLiteral("cm"), property("CM_Id").toLongLong());
    qryTextos->setParam(QStringLiteral("filtro"), contem(edtFiltro->text()));
    qryTextos->open();
    // The columns are bound on the first run only, so typing in the filter does not rebuild the
    // grid over the restored layout.
    if (primeira) {
        qryTextos->fieldByName(QStringLiteral("texto")).setDisplayLabel(QStringLiteral("Texto"));
        qryTextos->fieldByName(QStringLiteral("explicacao")).setDisplayLabel(QStringLiteral("Explicação"));
        ui_common::bindGrid(grdTextos, qryTextos,
                            {{QStringLiteral("texto"), QStringLiteral("Texto"), 300},
                             {QStringLiteral("explicacao"), QStringLiteral("Explicação"), 300}});
    }
}

void TFrm_CodMov_Texto_Selecionar::selecionar()
{
    if (!qryTextos->isActive() || qryTextos->isEmpty()) {
        ui::warning(QStringLiteral("Nenhum registro selecionado!"));
        return;
    }
    // Stored before accept(), so both values are ready when the caller gets control back.
    setProperty("texto", qryTextos->value(QStringLiteral("texto")).toString());
    setProperty("explicacao", qryTextos->value(QStringLiteral("explicacao")).toString());
    accept();
}

} // namespace lavrix::registries
