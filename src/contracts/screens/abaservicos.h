#pragma once
// The tab "Serviço" of the contract screen: the prices of tasks by service
// code and quantity range, hidden while the contract values tasks freely.
#include "contracts/data/tarefascontrato.h"
#include "contracts/screens/abalinhascontrato.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace lavrix::contracts {

class AbaServicos : public AbaLinhasTipadas<TarefaContrato> {
    Q_OBJECT
public:
    explicit AbaServicos(TForm_Contratos& tela);
    QString titulo() const override;
    void abre(const QString& numero) override;
    void mostraContrato(const Contrato& c) override;

    void InserirClick() override;
    bool Gravar() override;
    void ApagarClick() override;

protected:
    QList<TarefaContrato> leLinhas() override;
    void carregaListas() override;
    QStringList textosLinha(const TarefaContrato& t) const override;
    void mostra(const TarefaContrato& t) override;
    QList<QWidget*> editores() const override;

private:
    TarefaContrato lido() const;

    QWidget* pnlTarefas = nullptr;
    QComboBox* cbTarefa = nullptr;
    QSpinBox* spQuantI = nullptr;
    QSpinBox* spQuantF = nullptr;
    QLineEdit* edtValor = nullptr;
};

} // namespace lavrix::contracts
