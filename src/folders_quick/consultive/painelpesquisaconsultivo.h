#pragma once
// The "Pesquisa" tab of the consultive folder screen: status, number,
// client, description, sector, rite, responsible, unit, client account,
// other party, entry dates, project type, contract, economic and financial
// groups, classification and development, with "Limpar" and "&Procurar".
#include "folders_quick/consultive/regraspastaconsultivo.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace lavrix::folders_quick {

class PainelPesquisaConsultivo : public QWidget {
    Q_OBJECT
public:
    // Filters are tagged tagFiltro, the entry dates tagDatas (what "Limpar" empties).
    PainelPesquisaConsultivo(int tagFiltro, int tagDatas, QWidget* parent = nullptr);

    FiltrosPastaConsultivo filtros() const;

    QComboBox* cbStatus;
    QLineEdit* edtNumeroPasta;
    QLineEdit* edtClientePes;
    QLineEdit* edtSetorPes;
    QPushButton* btnProcurar;
    QPushButton* btnLimpar;
};

} // namespace lavrix::folders_quick
