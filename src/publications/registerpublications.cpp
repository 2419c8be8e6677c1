#include "publications/registerpublications.h"

#include "publications/providers/kurierprovider.h"
#include "publications/providers/restproviders.h"
#include "publications/screens/tform_zudidavev.h"
#include "publications/providers/soapproviders.h"
#include "publications/data/u_publicador.h"
#include "ui_common/screenregistry.h"

namespace lavrix::publications {

void instalaConfirmacoesProvedores()
{
    GanchosPublicacoes& g = ganchosPublicacoes();
    g.confirmaKurier = [](TListaPublicador& l, const QString& usuario, const QString& senha, int& qtd) {
        return ConfirmaPublicacoesKurier(l, usuario, senha, qtd);
    };
    g.confirmaPubOnline = [](TListaPublicador& l, int& qtd) { return ConfirmaPublicacoesPubOnline(l, HashPubOnlineAtual(), qtd); };
    g.confirmaRodOdu = [](CaixaLog* log, const QString& usuario, const QString& senha, TListaPublicador& l) {
        return ConfirmaPublicacoesRodOdu(log, usuario, senha, l);
    };
    g.confirmaAdvise = [](TListaPublicador& l, CaixaLog* log, const QString& usuario, const QString& senha) {
        return ConfirmaPublicacoesAdvise(l, log, usuario, senha);
    };
}

void registerPublications()
{
    ui_common::registerScreen(QStringLiteral("TForm_Zudidavev"), [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        return new TForm_Zudidavev(parent);
    });
    instalaConfirmacoesProvedores();
    // The RodOdu question's "Não" shows the "Publicações" tab with its search.
    TForm_Zudidavev::instalaPesquisaPublicacoes([](TForm_Zudidavev& tela) { tela.Btn_Pesquisa_PublicacoesClick(); });
}

} // namespace lavrix::publications
