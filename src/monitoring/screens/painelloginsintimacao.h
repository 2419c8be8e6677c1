#pragma once
// The tab "Intimações (Configuração)": the logins of the court intimations
// service, their validation at the court and their removal with the capture
// schedule. The court combo belongs to the window, which fills it with the
// court list; the service account comes from the window's settings.
#include "monitoring/data/loginstribunal.h"
#include "monitoring/rules/operacoesintimacoes.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace lavrix::monitoring {

class PainelLoginsIntimacao : public QWidget {
    Q_OBJECT
public:
    PainelLoginsIntimacao(QComboBox* tribunais, std::function<ContaIntimacoes()> conta, QWidget* parent = nullptr);

    // Reloads the grid, positioned on the login (0: the first line).
    void abre(qlonglong posiciona = 0);
    // Cancels a pending edit (the window closing).
    void cancelaEdicao();

signals:
    void loginsAlterados();

private:
    void IncluirClick();
    void EditarClick();
    void SalvarClick();
    void CancelarClick();
    void btnValidaUsuarioSenhaIntimacaoClick();
    void btnExcluirUsuarioIntimacaoClick();
    void limpaPainel();
    void mostraAvisos(const ResultadoIntimacoes& r);
    const LoginTribunal* atual() const;

    std::function<ContaIntimacoes()> m_conta;
    QList<LoginTribunal> m_logins;
    std::optional<LoginTribunal> m_edicao; // the row being inserted (id 0) or edited
    QComboBox* cbx_IntimacoesTribunalIntimacoes;
    QLineEdit* Edt_IntimacoesUsuario;
    QLineEdit* Edt_IntimacoesSenha;
    QComboBox* cbx_IntimacoesModalidade;
    QTableWidget* Grid_Intimacoes;
    QWidget* Pnl_Intimacoes;
    QPushButton* btnValidaUsuarioSenhaIntimacao;
};

} // namespace lavrix::monitoring
