#pragma once
// "Composição do valor envolvido" (Ulmo-BH): the folder's cause value
// composed of principal, fine, interest and two named free values, each
// with a correction mark, kept in Rirod_Customizacoes_Ulmo (one row per
// folder). "Gravar/Transferir" stores the row and writes the sum into the
// folder's ValorCausa through the folder record it was opened over (else
// straight into Rirod_Pastas), both in one transaction, and closes;
// "Cancelar" discards the changes and stays. Registered as
// "TfrmCustomizacaoUlmo" with the entry "inicia(<folder code>)" or, for the
// typed opening (TelaCustomizacaoUlmo), none.
#include "folders/screen/telacustomizacaoulmo.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDialog>
#include <QString>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace lavrix::core {
class RegistroPasta;
}

namespace lavrix::folders {

class TfrmCustomizacaoUlmo : public QDialog, public TelaCustomizacaoUlmo {
    Q_OBJECT
public:
    explicit TfrmCustomizacaoUlmo(db::Database db, QWidget* parent = nullptr);

    // Opens the folder's row; a folder without one starts a new row.
    void inicia(const QString& pasta) override;

    QString pasta() const { return m_pasta; }
    bool emEdicao() const { return m_estado != Estado::Navegando; }
    // "Valor envolvido:" of the amounts as typed (an empty one counts 0).
    Currency valorEnvolvido() const;

    void btnGravarClick();
    void btnCancelarClick();

private:
    enum class Estado { Navegando, Editando, Inserindo };
    static constexpr int kValores = 5;

    void carrega();
    void alterado();
    void defineEstado(Estado e);
    void recalcula();
    // The amount of a line: empty is 0, a text that is no amount is nullopt.
    std::optional<Currency> valor(int linha) const;
    // The folder record this dialog was opened over, when it shows the folder.
    core::RegistroPasta* registroPasta() const;

    db::Database m_db;
    QString m_pasta;
    Estado m_estado = Estado::Navegando;
    bool m_carregando = false;

    QLineEdit* edtValor[kValores] = {};
    QLineEdit* edtNomeLivre1 = nullptr;
    QLineEdit* edtNomeLivre2 = nullptr;
    QCheckBox* chkCorrecao[kValores] = {};
    QLineEdit* edtValorEnvolvido = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnCancelar = nullptr;
};

// The screen under its name and its rows deleted with their folder.
void RegistraCustomizacaoUlmo();

} // namespace lavrix::folders
