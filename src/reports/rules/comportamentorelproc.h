#pragma once
// The customer behaviour of the case-folder report (TRel_Proc): the
// parties' role captions, the growth of a long other-party text in the
// model-1 dossier and in model 3, the controls Orvane's fourth model does
// not use, the value captions of the installation, and Ulmo-BH's detailed
// financial block. Pure decisions; the screen and the layouts apply them.
#include "core/datamodule/consultasdados.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace lavrix::reports {

// The two role captions of a folder row (calc_clientedemanda and
// calc_outrapartedemanda).
struct PapeisDemandaRelProc {
    QString cliente = QStringLiteral("Cliente:");
    QString outraParte = QStringLiteral("Outra Parte:");
};
// The 25 role pairs, in their order (acting role, its opposite).
const QList<QPair<QString, QString>>& ParesDemandaRelProc();
// The captions for the client's role, compared exactly (case and accents
// count); a later pair overwrites an earlier one.
PapeisDemandaRelProc VerificaDemanda(const QString& papelCliente);

// The number of lines of a text (line breaks; an empty text has none).
int LinhasTextoRelProc(const QString& texto);

// The model-1 dossier (QuickRep2, band QrprincipBand): the elements below
// the other party move down by 13 pixels a line from two lines on.
int DeslocaCamposOutraParte(int linhas);

// Model 3 (repOstrem, band QRBand33): the shift of the elements below the
// other party and the band's height, in pixels.
struct AjusteBandaOstrem {
    int deslocamento = 0;
    int alturaBanda = 407;
    int alturaOutraParte = 16;  // 0: it stretches with its text
    int passoLinha = 18;        // the height of a line of the other party
};
// With "Outra Parte Compl." checked: x is the length over 60 (more than 60
// characters) or the lines when more; 15 a line above three lines, else
// 18; the rounded product (halves to even) when x > 1; the band 440.
AjusteBandaOstrem ExpandeBandaOutraParte(const QString& outraParte);
// With the box unchecked: the design (no shift, element 16, band 407).
AjusteBandaOstrem RestauraBandaOutraParte();

// The design tops of a band's elements and where they print for a row:
// every element below the reference moves by the shift, always from its
// design top, so printing twice moves an element once.
struct ElementoBandaRelProc {
    QString nome;
    qreal topo = 0;
};
QList<ElementoBandaRelProc> PosicoesComDeslocamento(const QList<ElementoBandaRelProc>& desenho, qreal referencia,
                                                    qreal deslocamento);

// The filters and options Orvane's fourth model does not use, by the
// objectName of each control and its caption (AtualizaControles).
const QStringList& ControlesForaDoModelo4Orvane();
// Whether those controls are enabled for the profile and model (nullopt:
// the profile leaves them alone).
std::optional<bool> HabilitaControlesModelo4(const QString& perfil, int modelo);

// The value captions of the installation (AjustaLabels), in their forms.
struct LegendasValorRelProc {
    QString valorProvavelEntre;   // Label44: caption + " entre"
    QString valorFinalEntre;      // Label16
    QString possibPerda;          // Label42 and the sixth item of "Listar por:"
    QString valorProvavel;        // QuickRep3's column and the objects' value title
    QString valorProvavelDois;    // caption + ":" (Pirk, QuickRep1, QuickRep2, repYelvar)
    QString valorArbitrado;       // Pirk and QuickRep2
    QString valorFinal;           // Pirk and QuickRep2
    QString probPerda;            // caption + ":" (Pirk, QuickRep1, QuickRep2, QuickRep5, repYelvar2)
    QString chancesPerda;         // repOstrem
    QString probPerdaLongaDois;   // Orvane's listing detail
    QString probPerdaLonga;       // Orvane's listing objects title
};
LegendasValorRelProc AjustaLabels(const core::LegendasValor& v);

// Ulmo-BH's detailed values of a folder (Rirod_Customizacoes_Ulmo).
struct ValorDetalhadoUlmo {
    Currency principal, multa, juros, livre1, livre2;
    QString nomeLivre1, nomeLivre2;
    bool corrige[5] = {false, false, false, false, false}; // Ulmo_Chk1 to Ulmo_Chk5
};
// The block "Informações Financeiras" of a folder with its row.
struct FinanceiroUlmo {
    Currency valores[5];       // principal, fine, interest, free 1, free 2
    Currency correcoes[5];     // the corrected amount minus the amount; 0 unflagged
    QString marcas[5];         // "[x]" flagged, "[  ]" not
    Currency corrigido[5];     // "Valor corrigido": the amounts; interest + the five corrections
    Currency atualizado;       // "Valor Envolvido Atualizado:"
    QString nomeLivre1, nomeLivre2;
};
// `corrige`: an amount corrected from the folder's reference date to the
// correction end date (nullopt: no index value to apply, no correction).
FinanceiroUlmo CalculaFinanceiroUlmo(const ValorDetalhadoUlmo& v,
                                     const std::function<std::optional<Currency>(Currency)>& corrige);

// The remembered instance of Ulmo-BH's movement band: a movement prints its
// instance heading when it differs from the last one printed; reset at each
// folder and each print.
class InstanciaMovimentoUlmo {
public:
    void zera() { m_ultima.reset(); }
    // The heading of a movement of the instance (empty: not repeated).
    QString cabecalho(const QString& instancia);

private:
    std::optional<QString> m_ultima;
};

} // namespace lavrix::reports
