#pragma once
// What each installation changes in the case-folder report (TRel_Proc),
// one table of switches by installation profile; the captions of its
// controls are rows of core::PersonalizaTelaInstalacao for "TRel_Proc".
#include <QString>

namespace lavrix::reports {

struct PerfilRelProc {
    bool ativoPassivo = false;        // "Ativo/Passivo" shown (codes beginning with Ulmo)
    bool modelo4 = false;             // "Modelo 4" offered
    bool modelo5 = false;             // "Modelo 5" offered
    bool iniciaModelo2 = false;       // Gorsk (also subtitle and cooperating lawyer)
    bool iniciaModelo3 = false;       // Ostrem
    bool iniciaModelo4 = false;       // Yelvar
    bool advogadoCooperador = false;  // "Advogado Cooperador" shown
    bool desabilitaFaseRitoEsfera = false; // Marvik
    bool descricaoObjetos = false;    // "Exibir descrição dos objetos" checked
    bool iniciaAutorizadas = false;   // Dravik: "Somente Autorizadas"
    bool removeDependentes = false;   // Faldor: attached folders removed, order by CodigoC2
    bool repeteStatus = false;        // Marvik, IskandBH, IskandSP
    bool zephModelo4 = false;         // Zeph: model 4 dates and fields
    bool ulmoBhModelo4 = false;       // Ulmo-BH: model 4 deposits and movement order
    bool instanciasDistribuicao = false; // Velden and Ulmo: instances from the distributions
    bool semCorrecaoPastas = false;   // Marvik: the folder values are not corrected
    bool clienteConta = false;        // Erlum: Cliente_Calc is the client account
    bool yelvar = false;              // Yelvar: model 4 accounts, division and court
    bool movimentoComecaCom = false;  // Mervot: the movement code begins with
    bool controlesModelo4 = false;    // Orvane: model 4 disables the filters it does not use
    bool advogadosAtivos = false;     // Tobrin: the lawyer lists show active lawyers only
    bool juizo = false;               // Merrow, Erlum: "Juízo:" for the court captions
    bool dnpm = false;                // Corlan: mining process captions (DNPM, Alvará, Hectares)
    bool tributo = false;             // Merrow: "Tributo" for "Objeto", "CAF/CPT/OS"
    bool situacaoProcesso = false;    // Merrow, Erlum: "Sit. Processo" for "Rito"
};

PerfilRelProc PerfilDoRelProc(const QString& perfil);

} // namespace lavrix::reports
