#include "folders/objects/paineisobjeto.h"

#include "folders/objects/abaobjetos.h"
#include "folders/objects/painelcausapedir.h"
#include "folders/objects/painelclassificacaoobjeto.h"
#include "folders/screen/contextopasta.h"
#include "folders/screen/tpastas.h"
#include "ui_common/listarestrita.h"

#include <QVBoxLayout>

namespace lavrix::folders {

void InstalaPaineisObjeto(AbaObjetos& aba, ContextoPasta& tela)
{
    QWidget* painel = aba.painel();
    QVBoxLayout* area = aba.areaCausaPedir();
    if (!painel || !area) return;
    const auto seletor = [painel](const char* nome) {
        return painel->findChild<ui_common::ListaRestrita*>(QString::fromLatin1(nome));
    };
    db::Database db = tela.pastas().database();
    auto* causas = new PainelCausaPedir(db, painel);
    auto* classes = new PainelClassificacaoObjeto(db, painel);
    area->addWidget(causas);
    area->addWidget(classes);
    db::RecordSet* objetos = &aba.qryObjMov();
    causas->vincula(objetos);
    classes->vincula(objetos);
    causas->adotaSeletorObjeto(seletor("DBLookupComboBox20"));
    classes->adota({seletor("DBLookupComboBox21"), seletor("DBLookupComboBox57"), seletor("cbxTribunalObj"),
                    seletor("DBLookupTipoMotivoObjeto"), seletor("DBLookupMotivoObjeto")});

    // The selection list stays the tab's.
    causas->selecaoExterna = [&aba] { return aba.selecaoObjetos(); };
    QObject::connect(causas, &PainelCausaPedir::selecaoMudou, &aba, [&aba](const QStringList& codigos) {
        if (codigos.isEmpty()) aba.limpaSelecaoObjetos();
        else aba.defineSelecaoObjetos(codigos);
    });
    // The folder and its cost sector, and the lists, each time the objects are read.
    QObject::connect(objetos, &db::RecordSet::rowsReset, causas, [&tela, causas, classes] {
        Tpastas& p = tela.pastas();
        const bool temPasta = p.isActive() && !p.isEmpty();
        const QString pasta = tela.pastaAtual();
        const QString setor = temPasta ? p.value(QStringLiteral("Setor")).toString() : QString();
        causas->definePasta(pasta, setor);
        causas->abreListas();
        classes->abreListas();
        classes->definePasta(pasta);
    });
}

} // namespace lavrix::folders
