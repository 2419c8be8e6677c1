#pragma once
// The tab "Condições" of the contract screen: the conditions under which
// the contract's active processes are billed (by cost sector, process type,
// franchise and bands of process counts), each with the process types it
// leaves out and its choice of states and cities.
#include "contracts/data/projetoscontrato.h"
#include "contracts/screens/abalinhascontrato.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;

namespace lavrix::contracts {

class ListaExcecoes;

class AbaCondicoes : public AbaLinhasTipadas<CondicaoFatProcesso> {
    Q_OBJECT
public:
    explicit AbaCondicoes(TForm_Contratos& tela);
    QString titulo() const override;
    void abre(const QString& numero) override;
    void fecha() override;

    void InserirClick() override;
    bool Gravar() override;
    void ApagarClick() override;
    // "Seleção": the states and cities of the current condition.
    void SelecaoUfComarcaClick();

    enum Coluna { ColSetor, ColValor, ColFranquia, ColAcao, ColFaixa, ColFaixaIni, ColFaixaFim, ColUfComarca };

protected:
    QList<CondicaoFatProcesso> leLinhas() override;
    void carregaListas() override;
    QStringList textosLinha(const CondicaoFatProcesso& c) const override;
    void mostra(const CondicaoFatProcesso& c) override;
    QList<QWidget*> editores() const override;
    void estadoDefinido() override;

private:
    // The exceptions of the current condition, shown in browse state for a
    // condition without a process type of its own.
    void mostraExcecoes();

    QComboBox* cbSetor = nullptr;
    QLineEdit* edtValor = nullptr;
    QSpinBox* spFranquia = nullptr;
    QComboBox* cbAcao = nullptr;
    QComboBox* cbFaixa = nullptr;
    QSpinBox* spFaixaIni = nullptr;
    QSpinBox* spFaixaFim = nullptr;
    QWidget* btSelecao = nullptr;
    QGroupBox* pnlExcecoes = nullptr;
    ListaExcecoes* m_excecoes = nullptr;
    int m_condicaoExcecoes = -1;
};

} // namespace lavrix::contracts
