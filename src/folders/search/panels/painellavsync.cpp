/*
 * Lays out the synchronisation criteria and, on preenche, writes the check box, the server folder
 * number and the two update dates into the caller's criteria, leaving its other fields alone.
 */
#include "folders/search/panels/painellavsync.h"

#include "folders/search/panels/formulariopesquisa.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>

namespace lavrix::folders {

PainelLavsync::PainelLavsync(QWidget* parent) : QWidget(parent)
{
    QWidget* p = this;
    setObjectName(QStringLiteral("tsLavsync"));
    fp::Formulario f(p);
    chkEmSincronia = fp::caixaMarca(p, QStringLiteral("Pastas em Sincronia"), "chkEmSincronia");
    f.sozinho(chkEmSincronia);
    edtPastaServidor = fp::caixa(p, "edtPastaServidor");
    f.linha(QStringLiteral("Nº Pasta Servidor"), edtPastaServidor);
    edtSyncIni = fp::caixaData(p, "edtSyncIni");
    edtSyncFim = fp::caixaData(p, "edtSyncFim");
    // Both date boxes must exist before fp::intervalo joins them in one row.
    f.linha(QStringLiteral("Última  atualização"), fp::intervalo(p, edtSyncIni, edtSyncFim));
    f.fim();
}

void PainelLavsync::preenche(CriteriosPesquisa& c) const
{
    c.emSincronia = chkEmSincronia->isChecked();
    c.pastaServidor = edtPastaServidor->text();
    // Start first, end second; swapping them would turn the range round.
    c.sincronia = {edtSyncIni->text(), edtSyncFim->text()};
}

} // namespace lavrix::folders
