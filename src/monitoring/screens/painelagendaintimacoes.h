#pragma once
// The tab "Intimações (Agenda)": the weekly hours at which the intimations
// of each intimations login are captured. Writes only the local tables.
#include "monitoring/data/loginstribunal.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace lavrix::monitoring {

class PainelAgendaIntimacoes : public QWidget {
    Q_OBJECT
public:
    explicit PainelAgendaIntimacoes(QWidget* parent = nullptr);

    // Moving to the tab: the entry cancelled, the logins and the grid reloaded.
    void abre();

private:
    void carregaGrade();
    void IncluirClick();
    void EditarClick();
    void SalvarClick();
    void CancelarClick();
    void ExcluirClick();
    void limpaEntrada();
    const LoginTribunal* loginEscolhido() const;
    const EntradaAgenda* entradaAtual() const;

    QList<LoginTribunal> m_logins;
    QList<EntradaAgenda> m_entradas;
    bool m_incluindo = false;
    std::optional<EntradaAgenda> m_editada;
    QComboBox* cbx_AgendaUsuario;
    QLineEdit* Edt_AgendaTribunal;
    QLineEdit* Edt_AgendaUsuario;
    QComboBox* cbx_AgendaDiaSemana;
    QComboBox* cbx_AgendaHora;
    QWidget* Pnl_Agenda;
    QTableWidget* Grid_Agenda;
};

} // namespace lavrix::monitoring
