#pragma once
// The group " Reembolso " of the multiple apportionment: the expense the
// current line of a payable generated, or the one it may generate, with
// "Gerar Debite", "Editar Debite", "Gravar Debite" and "Cancelar"
// (payables/rules/debiterateio.h).
#include "payables/data/debitesrateio.h"
#include "payables/rules/debiterateio.h"

#include <QGroupBox>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace lavrix::payables {

class PainelReembolsoRateio : public QGroupBox {
    Q_OBJECT
public:
    explicit PainelReembolsoRateio(QWidget* parent = nullptr);

    void preencheListas(const QList<ItemLista>& tipos, const QList<ItemLista>& advogados);
    // The current line changed: a pending new expense is dropped and the
    // line's expense read; the group only opens for a saved line of a
    // payable charged to a client or folder, while the lines are browsed.
    void mostraLinha(const OrigemRateio& origem, const LinhaRateioCusteio* linha, Currency bruto, bool navegando);

    QComboBox* cmbTipoDebite = nullptr;
    QToolButton* btnApagaTipoDebite = nullptr;
    QComboBox* cmbAdvogado = nullptr;
    QToolButton* btnApagaAdvogado = nullptr;
    QLineEdit* edtValorCliente = nullptr;
    QCheckBox* cbNaoCobrar = nullptr;
    QLineEdit* edtNumeroDebite = nullptr;
    QPushButton* btnGerarDebite = nullptr;
    QPushButton* btnEditarDebite = nullptr;
    QPushButton* btnGravarDebite = nullptr;
    QPushButton* btnCancelarDebite = nullptr;

private:
    enum class Modo { Fechado, Novo, Gravado, Editando };
    void ajusta(Modo modo);
    void mostraDebite();
    EscolhaDebite escolha() const;
    void gerarClick();
    void editarClick();
    void gravarClick();
    void cancelarClick();

    OrigemRateio m_origem;
    LinhaRateioCusteio m_linha;
    Currency m_bruto;
    Currency m_valorCalculado;
    std::optional<DebiteRateio> m_debite;
    Modo m_modo = Modo::Fechado;
};

} // namespace lavrix::payables
