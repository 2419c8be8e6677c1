#pragma once
// The tab "Ficha Tempo" of the contract screen: the contract's own hour
// prices per lawyer or lawyer group, by service and cost sector, shown and
// read from the time-sheet regime 3 on.
#include "contracts/data/precosfichacontrato.h"
#include "contracts/screens/abalinhascontrato.h"

class QComboBox;
class QLineEdit;
class QToolButton;

namespace lavrix::contracts {

class AbaFichaTempo : public AbaLinhasTipadas<PrecoFichaContrato> {
    Q_OBJECT
public:
    explicit AbaFichaTempo(TForm_Contratos& tela);
    QString titulo() const override;
    void abre(const QString& numero) override;
    void mostraContrato(const Contrato& c) override;

    void InserirClick() override;
    bool Gravar() override;
    // One row: "Deseja apagar o Documento?"; several: "Deseja apagar os
    // registros selecionados?".
    void ApagarClick() override;
    // A new row with the saved row's values.
    void CopiarClick();

protected:
    QList<PrecoFichaContrato> leLinhas() override;
    QStringList textosLinha(const PrecoFichaContrato& p) const override;
    void mostra(const PrecoFichaContrato& p) override;
    QList<QWidget*> editores() const override;
    void estadoDefinido() override;

private:
    PrecoFichaContrato lido() const;
    void edicaoDigitada();
    void carregaAdvGrupo(const QString& tipo);
    void DBC_TipoChange();
    void limpa(QWidget* editor);

    int m_fichat = 0;

    QWidget* pnlPrecos = nullptr;
    QComboBox* DBC_Tipo = nullptr;
    QComboBox* cbAdvGrupo = nullptr;
    QLineEdit* edtTipoServico = nullptr;
    QLineEdit* edtSetor = nullptr;
    QLineEdit* edtValor = nullptr;
    QLineEdit* edtValorFeri = nullptr;
    QLineEdit* edtValorCarencia = nullptr;
    QToolButton* Spb_limpa_advGrupo = nullptr;
    QToolButton* Spb_limpa_tipoServico = nullptr;
    QToolButton* Spb_limpa_setorCusto = nullptr;
    QPushButton* btCopiar = nullptr;
};

} // namespace lavrix::contracts
