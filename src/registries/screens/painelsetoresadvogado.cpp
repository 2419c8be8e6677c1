#include "registries/screens/painelsetoresadvogado.h"

#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "registries/screens/botoeslistafilha.h"
#include "registries/screens/formularioadvogado.h"
#include "ui_common/grids/grid.h"
#include "ui_common/listarestrita.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::registries {

using ::lavrix::text::s;
using namespace formulario;

PainelSetoresAdvogado::PainelSetoresAdvogado(db::RecordSet* setorAloc, db::RecordSet* setores, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tsSetores"));
    auto* l = new QGridLayout(this);
    auto* setor = new ui_common::ListaRestrita(this);
    setor->setObjectName(QStringLiteral("cbSetorAloc"));
    db::bindLookupCombo(setor, setorAloc, QStringLiteral("Cod_Setor"), setores, QStringLiteral("Codigo"),
                        QStringLiteral("Descricao"));
    // Dropped down, only active sectors are offered; the shared list stays
    // whole, so a row on an inactive sector keeps showing it.
    setor->setFiltro([setores](int linha) {
        return linha < setores->recordCount() && setores->valueAt(linha, QStringLiteral("Ativo")).toInt() == 1;
    });
    rotulo(l, this, QStringLiteral("Setor de Custo"), setor, 0, 0);
    auto* limpa = botaoLimpa(this, "btnLimpaSetorAloc");
    l->addWidget(limpa, 0, 2);
    ui::conecta(limpa, &QPushButton::clicked, this, [this] { emit limpaSetor(); });
    auto campo = [&](const char* nome, const QString& texto, const char* coluna, int linha, int tag) {
        QLineEdit* e = edit(this, nome, tag);
        db::bindEdit(e, setorAloc, QLatin1String(coluna));
        rotulo(l, this, texto, e, linha, 0);
        return e;
    };
    campo("edtDataEntradaSetor", s("Data de entrada no setor de custo"), "DataEntrada", 1, 547);
    campo("edtDataSaidaSetor", s("Data de saída do setor de custo"), "DataSaida", 2, 547);
    campo("edtHorasDia", QStringLiteral("Horas/Dia"), "HorasDia", 3, 549);
    campo("edtPercentExterna", QStringLiteral("% Aloc. Externa"), "PercentAlocacaoExterna", 4, 549);
    campo("edtPercentNoSetor", QStringLiteral("% no Setor"), "PercentNoSetor", 5, 549);
    botoes = new BotoesListaFilha(QStringLiteral("Setor"), this);
    l->addWidget(botoes, 6, 0, 1, 3);
    l->addWidget(GradeListaFilha(this, "gridSetores", setorAloc,
                                 {QStringLiteral("DescSetor"), QStringLiteral("DataEntrada"), QStringLiteral("DataSaida"),
                                  QStringLiteral("HorasDia"), QStringLiteral("PercentAlocacaoExterna"),
                                  QStringLiteral("PercentNoSetor")},
                                 {QStringLiteral("Setor"), QStringLiteral("Entrada"), s("Saída"), QStringLiteral("Horas/Dia"),
                                  QStringLiteral("% Aloc. Externa"), QStringLiteral("% no Setor")}),
                 7, 0, 1, 3);
}

} // namespace lavrix::registries
