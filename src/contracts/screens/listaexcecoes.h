#pragma once
// The process types a billing condition without a type of its own does not
// bill ("Tipos de Projeto/Processo que não serão cobrados"), kept under the
// conditions of the tab "Condições".
#include "contracts/data/projetoscontrato.h"
#include "contracts/screens/abalinhascontrato.h"

class QComboBox;

namespace lavrix::contracts {

class ListaExcecoes : public AbaLinhasTipadas<ExcecaoFatProcesso> {
    Q_OBJECT
public:
    explicit ListaExcecoes(TForm_Contratos& tela);
    QString titulo() const override;
    void abre(const QString& numero) override;
    // The exceptions of that condition (0: none, the list closed).
    void abreCondicao(const QString& numero, int condicao);

    void InserirClick() override;
    bool Gravar() override;
    void ApagarClick() override;

protected:
    QList<ExcecaoFatProcesso> leLinhas() override;
    void carregaListas() override;
    QStringList textosLinha(const ExcecaoFatProcesso& e) const override;
    void mostra(const ExcecaoFatProcesso& e) override;
    QList<QWidget*> editores() const override;

private:
    int m_condicao = 0;
    QComboBox* cbAcao = nullptr;
};

} // namespace lavrix::contracts
