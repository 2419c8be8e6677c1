#pragma once
// The tab "Alvo - Distribuição": the words the robot looks for in a client's
// newly distributed lawsuits. Every write asks the window's Autenticar first.
#include "monitoring/record/configuracaopluvo.h"

#include <QWidget>
#include <functional>

class QLineEdit;
class QTableWidget;

namespace lavrix::monitoring {

class PainelAlvosDistribuicao : public QWidget {
    Q_OBJECT
public:
    // autenticar: the window's Autenticar (true: the user may go on).
    PainelAlvosDistribuicao(std::function<bool()> autenticar, QWidget* parent = nullptr);

    void ListarDistribuicaoAlvo();

private:
    void SB_Localiza_ClienteClick();
    void Btn_Inserir_Distribuicao_AlvoClick();
    void Btn_Excluir_Distribuicao_AlvoClick();

    std::function<bool()> m_autenticar;
    QList<AlvoDistribuicao> m_alvos;
    QLineEdit* Edt_Distribuicao_Cliente;
    QLineEdit* Le_Distribuicao_Alvo;
    QTableWidget* Grid_Distribuicao_Alvo;
};

} // namespace lavrix::monitoring
