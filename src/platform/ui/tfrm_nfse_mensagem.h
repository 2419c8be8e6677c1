#pragma once
// The program's one wait window: a text and, for counted work, a progress
// gauge, shown by long operations (logging in, sending invoices, exporting,
// merging PDF files). Every call repaints the window at once and lets
// pending paint and timer events run, so the screen does not freeze while
// the caller keeps the main thread busy between calls. User input stays
// blocked until the window closes.
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;

namespace lavrix::ui {

// The window itself (one shared instance; see the functions below): a top
// band with the process label, a white body with a fixed line and the
// centre message, the gauge and a grey bottom band.
class TFrm_NFSe_Mensagem : public QWidget {
    Q_OBJECT
public:
    explicit TFrm_NFSe_Mensagem(QWidget* parent = nullptr);
    // Lays the window out for a display type, from the text the caller has
    // just put into Lbl_processo: 0 the city-hall communication (565 by 120,
    // the band "COMUNICANDO COM O SERVIDOR DA PREFEITURA...", the text in the
    // centre), 2 without band and the text bold (500 by 120), 3 the banner
    // "** SISTEMA Lavrix **" (500 by 80), 4 the billing banner
    // " -> FATURAMENTO" (500 by 110), any other the compact layout with the
    // text bold (400 by 95).
    void AjustarTela(int layout);
    int layout() const { return m_layout; }

    QWidget* p_topo;
    QLabel* lblTitulo;  // the top band's own caption
    QLabel* Lbl_processo;
    QWidget* p_corpo;
    QWidget* p_tarja_cinza_superior;
    QLabel* Lbl_Mens_Fixo;
    QLabel* Lbl_Mens_Centro;
    QProgressBar* Gauge;
    QWidget* Panel1;

private:
    int m_layout = -1;
};

// Shows the window (created on first use, centred on the screen) with the
// text in the process label and the given layout.
void MostraMensagem(const QString& text, int layout = 1);
// The gauge's maximum (only when the window exists).
void MaximoMensagem(int maximum);
// Shows the gauge at position with the text (layout 99), when the window exists.
void ProgressoMensagem(int position, const QString& text);
// Puts the closing text, waits (one second; see setCloseDelay) and destroys
// the window. Nothing, and no wait, without a window.
void FechaMensagem(const QString& text = {});
// Shows the window with a centre text and brings it to the front (the NFS-e
// component's sending, consulting, cancelling and e-mailing states).
void MostraMensagemCentro(const QString& text);
// Hides the window and keeps it for the next use (the component's idle state).
void EscondeMensagem();
// The window, or nullptr when none exists.
TFrm_NFSe_Mensagem* janelaMensagem();
// Milliseconds FechaMensagem waits (1000; tests set less).
void setCloseDelay(int ms);

// Waits ms milliseconds on the calling (user-interface) thread while the
// wait window stays painted; user input is not handled meanwhile. Long
// operations pause through it between their exchanges.
void Aguarda(int ms);
// Replaces the wait (tests count the pauses instead of waiting); an empty
// function restores the real one.
void setAguarda(std::function<void(int ms)> aguarda);

} // namespace lavrix::ui
