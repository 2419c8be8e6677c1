#pragma once
// The agenda listing's compliance row: "&Cumprir Prazo" with "Agora" or a
// typed date and time, the read marks and the bulk "Delegar \ Cumprir".
// What follows in the listing (reading again, focusing, searching) is
// asked of the screen through signals.
#include "agenda/rules/cumprimentoprazo.h"
#include "agenda/rules/gravacaoprazo.h"
#include "agenda/rules/listagemagenda.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace lavrix::agenda {

class PainelListagemAgenda;
class TFrm_Lanc_Movimentacao;

class PainelCumprimento : public QWidget {
    Q_OBJECT
public:
    // dono: the screen the dialogs and component rules belong to.
    PainelCumprimento(PainelListagemAgenda* listagem, QWidget* dono);

    // The user the compliance and the read marks are made as.
    void setUsuario(std::function<UsuarioPrazo()> f) { m_usuario = std::move(f); }
    // Runs an action on the listing without the screen following its
    // scrolling (the rows read again, the shown numbers walked).
    void setSemAcompanhar(std::function<void(const std::function<void()>&)> f) { m_semAcompanhar = std::move(f); }
    void setInteracao(InteracaoCumprimento i) { m_interacao = std::move(i); }
    void setExibeLancamento(std::function<void(TFrm_Lanc_Movimentacao&)> f) { m_exibeLancamento = std::move(f); }

    void cumpre();
    void agoraClicado();
    void marcaLido();
    void marcaNaoLido();
    void multiPrazos();

    // Compliance shown or hidden (the date only when not "Agora").
    void mostraCumprimento(bool visivel);
    // The component rules of the compliance button and "Agora".
    void aplicaRegras();
    void travaLido();
    void ajustaLeitura(const BotoesLeitura& b);

signals:
    // The listing's focused number becomes this one.
    void numeroEscolhido(int ident);
    void posicionar(int ident);
    // A compliance changed the entry to this status at this shown position.
    void cumprimentoFeito(int novoStatus, int posicao);
    void historicoDe(int ident);
    // The search as "&Procurar" runs it, and the search again as it was.
    void procurar();
    void reabrir();

private:
    void releLinhas();
    void depoisDeMarcar(int ident);

    PainelListagemAgenda* m_listagemPainel;
    QWidget* m_dono;
    std::function<UsuarioPrazo()> m_usuario;
    std::function<void(const std::function<void()>&)> m_semAcompanhar;
    InteracaoCumprimento m_interacao;
    std::function<void(TFrm_Lanc_Movimentacao&)> m_exibeLancamento;

    QPushButton* BitBtn1 = nullptr;          // "&Cumprir Prazo"
    QCheckBox* CkAgora = nullptr;
    QLineEdit* MaskEdit1 = nullptr;          // the compliance date and time
    QPushButton* btnMarcarLido = nullptr;
    QPushButton* btnMarcarNaoLido = nullptr;
    QPushButton* Btn_MultiPrazos = nullptr;  // "Delegar \ Cumprir"
};

} // namespace lavrix::agenda
