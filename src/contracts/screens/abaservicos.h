#pragma once
// The tab "Serviço" of the contract screen: the prices of tasks by service
// code and quantity range, hidden while the contract values tasks freely.
#include "contracts/data/tarefascontrato.h"
#include "contracts/screens/abalinhascontrato.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace lavrix::contracts {

class AbaServicos : public AbaLinhasContrato {
    Q_OBJECT
public:
    explicit AbaServicos(TForm_Contratos& tela);
    QString titulo() const override;
    void abre(const QString& numero) override;
    void fecha() override;
    void mostraContrato(const Contrato& c) override;

    void InserirClick() override;
    bool Gravar() override;
    void CancelarClick() override;
    void ApagarClick() override;

protected:
    int quantidadeLinhas() const override { return int(m_linhas.size()); }
    void mostraLinha() override;
    QList<QWidget*> editores() const override;

private:
    void carrega(int idSelecionado);
    void mostra(const TarefaContrato& t);
    TarefaContrato lido() const;

    QList<TarefaContrato> m_linhas;
    TarefaContrato m_buffer;

    QWidget* pnlTarefas = nullptr;
    QComboBox* cbTarefa = nullptr;
    QSpinBox* spQuantI = nullptr;
    QSpinBox* spQuantF = nullptr;
    QLineEdit* edtValor = nullptr;
};

} // namespace lavrix::contracts
