/*
 * Declares a contract tab that keeps its own list of ProjetoContrato rows and also takes part in
 * showing and completing the contract itself: mostraContrato receives a contract, and
 * completaContrato writes into the one it is given. Rows go out through leLinhas, textosLinha and
 * mostra to the grid and the editors, and lido gives a row back.
 */
#pragma once
// The tab "Faturamento por projetos" of the contract screen: the contract's
// values per project and the lines that value movements and project phases.
#include "contracts/data/projetoscontrato.h"
#include "contracts/screens/abalinhascontrato.h"

class QComboBox;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace lavrix::contracts {

class PainelFatProjetos;

class AbaProjetos : public AbaLinhasTipadas<ProjetoContrato> {
    Q_OBJECT
public:
    explicit AbaProjetos(TForm_Contratos& tela);
    QString titulo() const override;
    void abre(const QString& numero) override;
    void mostraContrato(const Contrato& c) override;
    void completaContrato(Contrato& c) const override;

    void InserirClick() override;
    bool Gravar() override;
    void CancelarClick() override;
    void ApagarClick() override;

    // The values count from 0 in this order, so ColTipo is 0, ColValor is 3 and ColDiasF is 10. A
    // name put in the middle shifts every later column, so textosLinha and the grid's captions
    // must keep the same order.
    enum Coluna { ColTipo, ColItem, ColDecisao, ColValor, ColTipoValor, ColSobre, ColTipoP, ColValorIni, ColValorFim,
                  ColDiasI, ColDiasF };

protected:
    QList<ProjetoContrato> leLinhas() override;
    void carregaListas() override;
    QStringList textosLinha(const ProjetoContrato& p) const override;
    void mostra(const ProjetoContrato& p) override;
    QList<QWidget*> editores() const override;
    void estadoDefinido() override;

private:
    // Returns a row by value and is const, so reading the editors does not assign the tab's own
    // members.
    ProjetoContrato lido() const;
    void edicaoDigitada();
    // The grid and the editors for the row's type and value kind.
    void ajustaModo();
    void escolheMovimento();

    PainelFatProjetos* m_cabecalho = nullptr;
    bool m_dias = false;
    QComboBox* cbTipo = nullptr;
    QLineEdit* edtMovimento = nullptr;
    QToolButton* btMovimento = nullptr;
    QWidget* pnlMovimento = nullptr;
    QComboBox* cbFase = nullptr;
    QComboBox* cbDecisao = nullptr;
    QLineEdit* edtValor = nullptr;
    QComboBox* cbTipoValor = nullptr;
    QComboBox* cbSobre = nullptr;
    QComboBox* cbTipoP = nullptr;
    QLineEdit* edtValorIni = nullptr;
    QLineEdit* edtValorFim = nullptr;
    QSpinBox* spDiasI = nullptr;
    QSpinBox* spDiasF = nullptr;
    QWidget* lblItem = nullptr;
    QWidget* lblDecisao = nullptr;
    QWidget* lblSobre = nullptr;
    QWidget* pnlDias = nullptr;
};

} // namespace lavrix::contracts
