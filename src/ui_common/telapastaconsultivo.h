#pragma once
// What the agenda asks of the consultive folder screen
// ("TfrmPastaSimplificada_Consultivo", created by name with
// createScreenWith): a folder searched, and the insert of the movement that
// complies with a deadline.
#include <QString>
#include <functional>

namespace lavrix::ui_common {

struct CumprimentoPrazoPasta {
    int prazo = 0;    // the deadline's number (Ident)
    QString codMov;   // the deadline's follow-up code
    QString texto;    // the new movement's description
    QString advogado; // the lawyer the agenda chose
};

class TelaPastaConsultivo {
public:
    virtual ~TelaPastaConsultivo() = default;
    // Searches the folder of the code and shows it (the filters cleared),
    // on its "Dados" page when asked.
    virtual void ProcuraPasta(const QString& pasta, bool mostraDados) = 0;
    // Starts a new movement of the current folder for the deadline; when the
    // saved movement closes the screen (FechaPastaAoGravarMovimentacao),
    // `aoFechar` is called with the deadline's number. False when no
    // movement could be started (the user was told why).
    virtual bool IniciaCumprimentoPrazo(const CumprimentoPrazoPasta& prazo, std::function<void(int prazo)> aoFechar) = 0;
};

} // namespace lavrix::ui_common
