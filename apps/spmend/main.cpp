// spmend: the program-objects updater. Built a second time (spmend_ajuste,
// LAVRIX_SPMEND_DATAFIX) as the one-off data-fix tool.
#include "db_updaters/spmend/tfrmatualizabanco.h"
#include "platform/ui/application.h"

int main(int argc, char** argv)
{
    lavrix::ui::Application app(argc, argv);
#ifdef LAVRIX_SPMEND_DATAFIX
    app.setApplicationName(QStringLiteral("Ajuste Banco de Dados Lavrix"));
    lavrix::db_updaters::spmend::Tfrmatualizabanco window(lavrix::db_updaters::Spmend::Build::DataFix);
#else
    app.setApplicationName(QStringLiteral("Spmend"));
    lavrix::db_updaters::spmend::Tfrmatualizabanco window;
#endif
    window.show();
    return app.exec();
}
