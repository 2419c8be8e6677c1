#pragma once
// The search tab of the client contract control: its boxes and the
// conditions they give (with the refusals of a bad code or bad dates).
#include "contracts/data/contratocliente.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace lavrix::contracts {

class PainelPesquisaContratoCliente : public QWidget {
    Q_OBJECT
public:
    explicit PainelPesquisaContratoCliente(QWidget* parent);
    // Fills the lists; keeps the choices.
    void carregaListas(db::Database& db);
    // The client locked for a user bound to one; the folder box by profile.
    void ajusta(const QString& clienteVinculado, bool mostraPasta);
    // The conditions, or empty after telling the user what is wrong.
    std::optional<FiltroInstrumentosCliente> filtro() const;

    QLineEdit* edtPesqCodigo;
    QLineEdit* edtPesqCliente;
    QPushButton* btnPesqCliente;
    QLineEdit* edtPesqOutraParte;
    QLineEdit* edtPesqSolicitante;
    QComboBox* cbxPesqInstrumento;
    QComboBox* cbxPesqGrupo;
    QComboBox* cbxPesqResponsavel;
    QComboBox* cbxPesqAdvogado;
    QComboBox* cbxPesqStatus;
    QComboBox* cbxPesqSituacao;
    QCheckBox* chkPesqUrgentes;
    QComboBox* cbxPesqDatas;
    QLineEdit* edtPesqInicial;
    QLineEdit* edtPesqFinal;
    QWidget* linhaPasta;
    QLineEdit* edtPesqPasta;
    QPushButton* btnPesqPasta;
};

} // namespace lavrix::contracts
