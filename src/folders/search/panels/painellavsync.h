#pragma once
// The "Lavsync" criteria of the folder search: folders in synchronisation,
// their number on the server and the last synchronisation.
#include "folders/search/criteriospesquisa.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace lavrix::folders {

class PainelLavsync : public QWidget {
    Q_OBJECT
public:
    explicit PainelLavsync(QWidget* parent = nullptr);

    void preenche(CriteriosPesquisa& c) const;

private:
    QCheckBox* chkEmSincronia;
    QLineEdit *edtPastaServidor, *edtSyncIni, *edtSyncFim;
};

} // namespace lavrix::folders
