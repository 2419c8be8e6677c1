#pragma once
// The two lists of the record's tab "Comissões": "Conta a Receber - Origem
// das Comissões" (qReceber) and "Contas a Pagar - Comissões" (qComissoes),
// each with its footer sums and the status names.
#include "payables/data/comissoescpr.h"
#include "platform/dataset/recordset.h"

#include <QWidget>
#include <optional>

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::payables {

class PainelComissoesCPR : public QWidget {
    Q_OBJECT
public:
    explicit PainelComissoesCPR(QWidget* parent = nullptr);
    ~PainelComissoesCPR() override;

    // Reads both lists for the record (none: both empty).
    void abre(const std::optional<RegistroComissaoCPR>& registro, const QString& lanComissao);
    void fecha();
    bool aberta() const { return m_aberta; }

    db::RecordSet& receber() { return qReceber; }
    db::RecordSet& comissoes() { return qComissoes; }
    ui_common::Grid* grdReceber = nullptr;
    ui_common::Grid* grdComissoes = nullptr;

private:
    ui_common::Grid* montaLista(const char* nomeGrupo, const QString& titulo, const char* nomeGrade, db::RecordSet& rs);

    db::RecordSet qReceber;
    db::RecordSet qComissoes;
    bool m_aberta = false;
};

} // namespace lavrix::payables
