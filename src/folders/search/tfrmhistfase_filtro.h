#pragma once
// "Filtro pelo Histórico da Fase": finds folders by their phase changes
// (the folder save's Rirod_Auditoria rows): changed within a date range, by
// a user, to a phase. "Gravar" hands the condition to the search page
// (an empty one clears it); "Cancelar" leaves it as it was.
#include "platform/db/sqlcondition.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

namespace lavrix::folders {

class ListaPesquisa;

struct CriterioHistoricoFase {
    QString dataInicial; // dd/mm/yyyy as typed; the mask alone counts as empty
    QString dataFinal;
    QString usuario;     // user code, empty: any
    QString fase;        // phase code, empty: any
};

// The folder condition (on alias P) of the criterion, every value bound;
// empty when nothing is chosen. nullopt when only one date of the range is
// given. Throws DataPesquisaInvalida for a date that does not exist.
std::optional<db::SqlCondition> MontaFiltroHistoricoFase(const CriterioHistoricoFase& c);

class TfrmHistFase_Filtro : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHistFase_Filtro(QWidget* parent = nullptr);

    // Receives the condition of each "Gravar".
    std::function<void(const db::SqlCondition&)> aoGravar;

    CriterioHistoricoFase criterio() const;
    void btnGravarClick();
    void btnLimparTudoClick();

private:
    QLineEdit *edtDataInicial = nullptr, *edtDataFinal = nullptr;
    ListaPesquisa *cbxUsuario = nullptr, *cbxFase = nullptr;
};

} // namespace lavrix::folders
