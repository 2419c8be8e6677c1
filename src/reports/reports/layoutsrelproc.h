#pragma once
// The layouts of the case-folder report, each laid out from the folder rows
// and their detail rows into pages (PaginadorRelProc): the listing, the
// model-1 dossier and its Pirk form, the spreadsheet layout, the movement
// list, models 2 and 3, the two Yelvar models and the Ulmo-BH report.
#include "core/routines/logorelatorio.h"
#include "reports/reports/paginadorrelproc.h"
#include "reports/rules/regrasimpressaorelproc.h"
#include "reports/rules/valoresrelproc.h"

#include <QHash>
#include <QImage>
#include <functional>
#include <memory>

namespace lavrix::reports {

// The firm's data the headers and footers print.
struct EmpresaRelProc {
    QString nome;
    QString endereco;            // the one-line address of the footers
    QString rua, bairro, cidade, uf;
    QImage logo;
    core::PosicaoLogo logoPosicao;
};

// What a layout reads: the filter and options of the run, the
// installation, the rows and a reader of each folder's detail rows.
struct AmbienteRelProc {
    FiltroRelProc filtro;
    QString perfil;
    bool projetos = false;       // identification type 1
    bool usaDistribuicao = false;
    EmpresaRelProc empresa;
    QString campoConfig1Nome, campoConfig2Nome; // the settings row's custom fields (Orvane)
    const QList<PastaRelProc>* pastas = nullptr;
    std::function<DetalhesRelProc(int linha)> detalhes;
    // Ostrem's client roles: lower-cased code -> (code, opposite).
    QHash<QString, QPair<QString, QString>> papeis;
};

// The report of a layout, ready for the runner; the two-sided setting of
// the filter applies to every one.
std::unique_ptr<PaginadorRelProc> MontaLayoutRelProc(LayoutRelProc layout, const AmbienteRelProc& a);

std::unique_ptr<PaginadorRelProc> QuickRep1(const AmbienteRelProc& a);  // "Listagem"
std::unique_ptr<PaginadorRelProc> QuickRep2(const AmbienteRelProc& a, bool pirk); // model-1 dossier (QuickRep6 with pirk)
std::unique_ptr<PaginadorRelProc> QuickRep3(const AmbienteRelProc& a);  // "Para Excel"
std::unique_ptr<PaginadorRelProc> QuickRep4(const AmbienteRelProc& a);  // "Lista Mov."
std::unique_ptr<PaginadorRelProc> QuickRep5(const AmbienteRelProc& a, bool yelvar2); // model 2 (repYelvar2 with yelvar2)
std::unique_ptr<PaginadorRelProc> repOstrem(const AmbienteRelProc& a);  // model 3
std::unique_ptr<PaginadorRelProc> repUlmo(const AmbienteRelProc& a);    // Ulmo-BH's model 4
std::unique_ptr<PaginadorRelProc> repYelvar(const AmbienteRelProc& a);  // Yelvar's model 4

// The report runner's caption.
QString TituloRunnerRelProc();

// The page header of QuickRep1, QuickRep2, QuickRep4 and QuickRep6 by the
// logo rule: base height (pixels), the tops of the firm name, title and the
// further captions moved with the band, the logo's extra left.
struct CabecalhoRelProc {
    report::Band banda{report::BandKind::PageHeader};
    qreal deslocamento = 0; // mm the band grew by AlturaBand
};
CabecalhoRelProc CabecalhoLogoRelProc(const EmpresaRelProc& e, const QString& titulo, qreal largura, int alturaBase,
                                      int esquerdaExtra, const QList<report::Element>& outros = {});

} // namespace lavrix::reports
